// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "qt_chatter.h"

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace quillix::platform {

namespace {

// The handler PassOnAllButChatter forwards every other message to; while it is null, those
// messages are dropped too.
QtMessageHandler previousHandler = nullptr;

struct Chatter {
  const char* category;
  const char* words;  // what the message says, wherever in it
};

// A message counts as chatter only when its category matches exactly and its text contains the
// words anywhere.
constexpr Chatter kChatter[] = {
    {"qt.accessibility.atspi", "Subscription string not handled"},
    {"qt.accessibility.atspi", "Received text event for invalid interface"},
    {"qt.accessibility.atspi", "Could not find accessible on path"},
    {"qt.qpa.wayland.textinput", "Got leave event for surface 0x0"},
};

bool IsChatter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Only warnings that carry a category are filtered; debug, info, critical and fatal messages,
  // and uncategorised ones, always pass.
  if (type != QtWarningMsg || !context.category) return false;
  for (const Chatter& chatter : kChatter) {
    if (std::strcmp(context.category, chatter.category) == 0 &&
        message.contains(QLatin1String(chatter.words))) {
      return true;
    }
  }
  return false;
}

void PassOnAllButChatter(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (IsChatter(type, context, message)) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void QuietQtChatter() {
  // The static initialiser runs once even if this is called again, so the handler is never
  // installed twice; a second install would make previousHandler our own handler, and forwarding
  // would recurse without end.
  static const bool installed = [] {
    previousHandler = qInstallMessageHandler(PassOnAllButChatter);
    return true;
  }();
  (void)installed;
}

}  // namespace quillix::platform
