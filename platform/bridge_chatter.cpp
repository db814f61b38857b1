// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "bridge_chatter.h"

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace quillix::platform {

namespace {

// The handler in place before ours, set once by QuietBridgeChatter; each message that is not
// chatter goes on to it.
QtMessageHandler previousHandler = nullptr;

// Matches by category first, then by the start of the text, so a warning with details after one of
// the listed phrases still counts as chatter.
bool IsBridgeChatter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtWarningMsg || !context.category ||
      std::strcmp(context.category, "qt.accessibility.atspi") != 0) {
    return false;
  }
  for (const char* chatter :
       {"Subscription string not handled", "Received text event for invalid interface",
        "Could not find accessible on path"}) {
    if (message.startsWith(QLatin1String(chatter))) return true;
  }
  return false;
}

void PassOnAllButChatter(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (IsBridgeChatter(type, context, message)) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void QuietBridgeChatter() {
  // A function-local static runs its initialiser once, so a second call cannot install the filter
  // over itself, which would make it its own previous handler and loop forever.
  static const bool installed = [] {
    previousHandler = qInstallMessageHandler(PassOnAllButChatter);
    return true;
  }();
  (void)installed;
}

}  // namespace quillix::platform
