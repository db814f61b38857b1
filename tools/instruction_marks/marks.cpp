// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
//
// Marks the stretches whose instructions scripts/instruction-budget counts. Preloaded
// (LD_PRELOAD) into the unchanged program while it runs under callgrind; outside valgrind the
// marks do nothing. Each stretch ends with a callgrind dump named after it:
//
//   splash  the process start -> its first window painted and the program idle;
//   start   a mouse button press -> a window that was not painted before painted, and idle;
//   key     a key press -> the program idle again (the press and what it redraws).
//
// A stretch other than the first begins when its event reaches the application (the counts
// are zeroed there), so the instructions spent while the program waited are left out. "Idle"
// is the event loop with nothing ready to run: a glib idle source of the lowest priority,
// which glib dispatches only when no X event, posted event or timer is pending.
#include <dlfcn.h>
#include <valgrind/callgrind.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

// glib's own declarations, looked up in the glib that Qt's event loop already runs on.
using GSourceFunc = int (*)(void*);
using GIdleAddFull = unsigned (*)(int priority, GSourceFunc function, void* data,
                                  void (*notify)(void*));
constexpr int kGlibPriorityLow = 300;

enum class Stretch { None, Splash, Start, Key };

const char* DumpName(Stretch stretch) {
  switch (stretch) {
    case Stretch::Splash:
      return "splash";
    case Stretch::Start:
      return "start";
    case Stretch::Key:
      return "key";
    case Stretch::None:
      break;
  }
  return "none";
}

class Marks final : public QObject {
 public:
  explicit Marks(GIdleAddFull idleAdd) : idleAdd_(idleAdd) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  // Connected once the event loop's dispatcher exists.
  void WatchLoop(QAbstractEventDispatcher* dispatcher) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { LoopTurns(); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Expose:
        // Delivered before the window paints what it exposes; the paint is over by the time
        // the loop is idle.
        if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
          if (!exposed_.contains(window)) newWindowExposed_ = true;
          exposed_.insert(window);
        }
        break;
      case QEvent::MouseButtonPress:
        Begin(Stretch::Start);
        break;
      case QEvent::ShortcutOverride:  // sent before the key press it belongs to
      case QEvent::KeyPress:
        Begin(Stretch::Key);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Begin(Stretch stretch) {
    if (stretch_ != Stretch::None) return;
    CALLGRIND_ZERO_STATS;
    stretch_ = stretch;
    newWindowExposed_ = false;
  }

  // Once a stretch has seen what it waits for, the next time nothing is left to run ends it.
  void LoopTurns() {
    if (stretch_ == Stretch::None || idleQueued_) return;
    if (stretch_ != Stretch::Key && !newWindowExposed_) return;
    idleQueued_ = true;
    idleAdd_(kGlibPriorityLow, &Marks::Idle, this, nullptr);
  }

  static int Idle(void* self) {
    auto* marks = static_cast<Marks*>(self);
    CALLGRIND_DUMP_STATS_AT(DumpName(marks->stretch_));
    marks->stretch_ = Stretch::None;
    marks->idleQueued_ = false;
    return 0;  // G_SOURCE_REMOVE
  }

  GIdleAddFull idleAdd_;
  Stretch stretch_ = Stretch::Splash;
  bool newWindowExposed_ = false;
  bool idleQueued_ = false;
  QSet<QWindow*> exposed_;
};

void InstallMarks() {
  auto idleAdd = reinterpret_cast<GIdleAddFull>(dlsym(RTLD_DEFAULT, "g_idle_add_full"));
  if (!idleAdd) {
    std::fprintf(stderr, "instruction marks: the event loop does not run on glib\n");
    std::abort();
  }
  auto* marks = new Marks(idleAdd);
  marks->setParent(QCoreApplication::instance());
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    marks->WatchLoop(dispatcher);
  } else {
    std::fprintf(stderr, "instruction marks: no event dispatcher when the application starts\n");
    std::abort();
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallMarks)
