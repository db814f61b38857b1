// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
// Random clicks over the whole face of both windows and random typed characters from the
// whole Unicode range, delivered through the window system's entry points. After every event
// the windows are checked against a model that feeds the same keys to an engine of its own
// and follows the face table's hit test: what `digital` shows must be what the registers say.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <vector>

#include "assets.h"
#include "face_lookup.h"
#include "face_table.h"
#include "program.h"
#include "soak_support.h"
#include "splash_table.h"
#include "test_seed.h"
#include "window_test_support.h"

namespace quillix::soak {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

int ClicksFromEnvironment() {
  bool ok = false;
  const int clicks = qEnvironmentVariableIntValue("QUILLIX_SOAK_CLICKS", &ok);
  return ok && clicks > 0 ? clicks : 100000;
}

enum class Overlay { None, Tip, About };

// What the windows should show, worked out without them.
struct Model {
  bool started = false;
  CalcEngine engine;
  std::int16_t tipIndex = 0;
  Overlay overlay = Overlay::None;
  int shownTip = 0;
  int messages = 0;
  int questions = 0;
  int colourRequests = 0;
  int ends = 0;
};

class WindowSoak {
 public:
  explicit WindowSoak(std::uint64_t seed) : random_(seed) { NewWindowSet(); }

  // Runs until `clicks` clicks have been made; false at the first event after which the
  // windows and the model disagree (the reason is in `failure`).
  bool Run(int clicks);

  std::string failure;
  std::string lastEvent;
  int windowSets = 0;
  int keys = 0;
  std::vector<std::int64_t> residentKiB;  // sampled every kSampleEvery clicks

  static constexpr int kSampleEvery = 1000;

 private:
  void NewWindowSet();
  // One click of some kind; returns how many clicks it made.
  int ClickOnce();
  template <class WindowAction>
  int ClickOnce(const FaceControls<WindowAction>& controls, QSize clientArea);
  void TypeOnce();
  void CloseThroughWindowSystem();
  // Carries out in the model what a completed click on `row` does.
  void Apply(const MainRow& row);
  void Apply(const SplashRow& row);
  // Whether a click on the control, made twice, leaves both clicks in one window with no
  // question asked (the model learns a dialog's answer only after the event).
  static bool TakesDoubleClicks(const MainRow& row);
  static bool TakesDoubleClicks(const SplashRow& row) { return !row.Acts(); }
  void ApplyTyped(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);
  bool Agrees();

  QWindow* Window() const {
    return model_.started ? program_->main()->form().windowHandle()
                          : program_->splash().form().windowHandle();
  }
  template <class Table>
  QPoint RandomPoint(const Table& table, QSize clientArea);

  Random random_;
  WindowInput input_;
  std::unique_ptr<RandomDialogs> dialogs_;
  // A request to end is counted; the soak then goes on with a fresh set of windows.
  std::unique_ptr<testing::RecordingProgramEnd> end_;
  std::unique_ptr<Program> program_;
  Model model_;
  int yesAnswersSeen_ = 0;
};

void WindowSoak::NewWindowSet() {
  program_.reset();
  dialogs_ = std::make_unique<RandomDialogs>(random_);
  end_ = std::make_unique<testing::RecordingProgramEnd>();
  program_ = std::make_unique<Program>(*dialogs_, *end_);
  model_ = Model{};
  program_->ShowSplash();
  QCoreApplication::processEvents();
  ++windowSets;
}

template <class Table>
QPoint WindowSoak::RandomPoint(const Table& table, QSize clientArea) {
  const int width = clientArea.width();
  const int height = clientArea.height();
  Rect area{0, 0, width, height};
  // Half the clicks aim at a control's rectangle (seams, covered and hidden ones too), so the
  // small keys are hit as often as the wide background.
  if (std::bernoulli_distribution(0.5)(random_)) {
    area = table[std::uniform_int_distribution<std::size_t>(0, table.size() - 1)(random_)].rect;
  }
  const int x = std::uniform_int_distribution<int>(area.x, area.x + area.w - 1)(random_);
  const int y = std::uniform_int_distribution<int>(area.y, area.y + area.h - 1)(random_);
  return {std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)};
}

int WindowSoak::ClickOnce() {
  if (model_.started) {
    return ClickOnce(program_->main()->controls(), {face::kClientWidth, face::kClientHeight});
  }
  return ClickOnce(program_->splash().controls(), {splash::kClientWidth, splash::kClientHeight});
}

template <class WindowAction>
int WindowSoak::ClickOnce(const FaceControls<WindowAction>& controls, QSize clientArea) {
  const QPoint at = RandomPoint(controls.table(), clientArea);
  const ControlRow<WindowAction>* target = testing::HitTestNow(controls, at.x(), at.y());
  const int kind = std::uniform_int_distribution<int>(0, 99)(random_);
  char event[96];
  if (kind < 3) {
    // A right or middle click acts on nothing; the display's context menu may open, and is
    // dismissed as a user would.
    const Qt::MouseButton button = kind < 2 ? Qt::RightButton : Qt::MiddleButton;
    QTimer::singleShot(0, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    std::snprintf(event, sizeof event, "%s click at (%d, %d)",
                  button == Qt::RightButton ? "right" : "middle", at.x(), at.y());
    lastEvent = event;
    input_.Click(Window(), at, button);
    return 1;
  }
  if (kind < 10 && (!target || TakesDoubleClicks(*target))) {
    std::snprintf(event, sizeof event, "double click at (%d, %d)", at.x(), at.y());
    lastEvent = event;
    input_.DoubleClick(Window(), at);
    if (target) {
      Apply(*target);
      Apply(*target);
    }
    return 2;
  }
  if (kind < 20) {
    const QPoint to = RandomPoint(controls.table(), clientArea);
    std::snprintf(event, sizeof event, "drag from (%d, %d) to (%d, %d)", at.x(), at.y(), to.x(),
                  to.y());
    lastEvent = event;
    input_.Drag(Window(), at, to);
    // The press grabs the pointer: the release completes a click only inside that control.
    if (target && target->rect.Contains(to.x(), to.y())) Apply(*target);
    return 1;
  }
  std::snprintf(event, sizeof event, "click at (%d, %d)", at.x(), at.y());
  lastEvent = event;
  input_.Click(Window(), at);
  if (target) Apply(*target);
  return 1;
}

bool WindowSoak::TakesDoubleClicks(const MainRow& row) {
  const std::optional<MainAction> action = row.OwnAction();
  return !action || *action == MainAction::Tips || *action == MainAction::About ||
         *action == MainAction::ExitPanel;
}

void WindowSoak::Apply(const SplashRow& row) {
  // Quit only asks; its answer is read from the dialogs afterwards.
  const std::optional<SplashAction> action = row.OwnAction();
  if (action == SplashAction::Start) model_.started = true;
  if (action == SplashAction::Quit) ++model_.questions;
}

void WindowSoak::Apply(const MainRow& row) {
  if (const std::optional<KeyId> key = row.Key()) {
    const KeyOutcome outcome = model_.engine.PressKey(*key);
    if (!std::holds_alternative<std::monostate>(outcome)) ++model_.messages;
    return;
  }
  const std::optional<MainAction> action = row.OwnAction();
  if (!action) return;
  switch (*action) {
    case MainAction::Quit:
    case MainAction::Close:
      ++model_.questions;
      return;  // the answer is read from the dialogs afterwards
    case MainAction::Font:
      ++model_.colourRequests;
      if (dialogs_->lastColour) model_.engine.SetTextColour(ToRgb(*dialogs_->lastColour));
      return;
    case MainAction::Tips:
      model_.overlay = Overlay::Tip;
      if (model_.tipIndex == 3) model_.tipIndex = 0;
      model_.shownTip = model_.tipIndex++;
      return;
    case MainAction::About:
      model_.overlay = Overlay::About;
      return;
    case MainAction::ExitPanel:
      model_.overlay = Overlay::None;
      return;
  }
}

// A character to type: mostly what the calculator takes, the rest anything at all.
void WindowSoak::TypeOnce() {
  const int kind = std::uniform_int_distribution<int>(0, 99)(random_);
  int key = Qt::Key_unknown;
  QString text;
  Qt::KeyboardModifiers modifiers;
  auto chance = [this](double p) { return std::bernoulli_distribution(p)(random_); };
  if (kind < 40) {
    const int digit = std::uniform_int_distribution<int>(0, 10)(random_);
    key = digit == 10 ? Qt::Key_Period : Qt::Key_0 + digit;
    text = digit == 10 ? QStringLiteral(".") : QString(QChar(u'0' + digit));
    if (chance(0.2)) modifiers |= Qt::KeypadModifier;
  } else if (kind < 45) {
    key = chance(0.5) ? Qt::Key_Comma : Qt::Key_Period;
    text = key == Qt::Key_Comma ? QStringLiteral(",") : QStringLiteral(".");
    modifiers |= Qt::KeypadModifier;
  } else if (kind < 47) {
    key = Qt::Key_C;
    text = QStringLiteral("\x03");
    modifiers |= Qt::ControlModifier;
  } else if (kind < 52) {
    // Keys that type control characters or nothing.
    static constexpr std::pair<int, char16_t> kSpecial[] = {
        {Qt::Key_Return, u'\r'}, {Qt::Key_Enter, u'\r'},
        {Qt::Key_Tab, u'\t'},    {Qt::Key_Backspace, u'\b'},
        {Qt::Key_Escape, 0x1b},  {Qt::Key_Delete, 0x7f},
        {Qt::Key_F1, 0},         {Qt::Key_Menu, 0},
        {Qt::Key_Shift, 0},      {Qt::Key_Space, u' '},
        {Qt::Key_Insert, 0},     {Qt::Key_Copy, 0}};
    const auto& [code, character] =
        kSpecial[std::uniform_int_distribution<std::size_t>(0, std::size(kSpecial) - 1)(random_)];
    key = code;
    if (character != 0) text = QString(QChar(character));
  } else if (kind < 72) {
    // Every printable ASCII character, typed from the main keyboard as its own key: the
    // comma, the letters and the operator characters must do nothing.
    const char16_t character =
        static_cast<char16_t>(std::uniform_int_distribution<int>(0x21, 0x7e)(random_));
    text = QString(QChar(character));
    key = QChar(character).toUpper().unicode();
  } else if (kind < 77) {
    // Several code units at once, as an input method may commit, valid or not.
    const int length = std::uniform_int_distribution<int>(2, 4)(random_);
    for (int i = 0; i < length; ++i) {
      text += QChar(static_cast<char16_t>(std::uniform_int_distribution<int>(0, 0xFFFF)(random_)));
    }
  } else {
    // One code point anywhere in the range, lone surrogate halves and non-characters included.
    const char32_t code = std::uniform_int_distribution<char32_t>(0, 0x10FFFF)(random_);
    if (code < 0x10000) {
      text = QString(QChar(static_cast<char16_t>(code)));
    } else {
      text = QString::fromUcs4(&code, 1);
    }
    if (code < 0x80 && QChar(static_cast<char16_t>(code)).isLetterOrNumber()) {
      key = QChar(static_cast<char16_t>(code)).toUpper().unicode();
    }
  }
  if (kind >= 72) {
    if (chance(0.2)) modifiers |= Qt::ShiftModifier;
    if (chance(0.05)) modifiers |= Qt::ControlModifier;
    if (chance(0.05)) modifiers |= Qt::AltModifier;
    if (chance(0.02)) modifiers |= Qt::MetaModifier;
    if (chance(0.1)) modifiers |= Qt::KeypadModifier;
  }
  char event[96];
  std::snprintf(event, sizeof event, "key 0x%x modifiers 0x%x text of %d units, first 0x%x", key,
                static_cast<unsigned>(modifiers.toInt()), static_cast<int>(text.size()),
                text.isEmpty() ? 0u : static_cast<unsigned>(text.front().unicode()));
  lastEvent = event;
  QWindow* window = Window();
  input_.Key(window, key, modifiers, text);
  ++keys;
  ApplyTyped(window, key, modifiers, text);
}

void WindowSoak::ApplyTyped(QWindow*, int key, Qt::KeyboardModifiers modifiers,
                            const QString& text) {
  if (!model_.started) return;  // the splash window takes no characters
  const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  if (event.matches(QKeySequence::Copy)) return;
  const char32_t code = platform::TypedCharacter(event);
  if (code >= U'0' && code <= U'9') {
    model_.engine.PressKey(DigitKey(static_cast<int>(code - U'0')));
  } else if (code == U'.') {
    model_.engine.PressKey(KeyId::Point);
  }
}

void WindowSoak::CloseThroughWindowSystem() {
  lastEvent = "close through the window system";
  QWindow* window = Window();
  window->close();
  QCoreApplication::processEvents();
  ++model_.ends;
}

bool WindowSoak::Agrees() {
  auto fail = [this](const std::string& why) {
    failure = why;
    return false;
  };
  if (dialogs_->questions != model_.questions) return fail("quit questions differ");
  const int yesSinceLast = dialogs_->yesAnswers - yesAnswersSeen_;
  yesAnswersSeen_ = dialogs_->yesAnswers;
  model_.ends += yesSinceLast;
  if (end_->calls != model_.ends) return fail("program end requested unexpectedly or not at all");
  if (end_->calls > 0) {
    NewWindowSet();
    yesAnswersSeen_ = 0;
    return true;
  }
  const MainWindow* main = program_->main();
  if (model_.started != (main != nullptr)) return fail("calculator window exists or not");
  if (program_->splash().form().isHidden() != model_.started) return fail("splash visibility");
  if (!main) return true;
  if (!main->form().isVisible()) return fail("calculator window not shown");

  const CalcEngine& engine = main->engine();
  if (engine.registers() != model_.engine.registers()) {
    return fail("registers differ from model:" +
                RegisterDifferences(model_.engine.registers(), engine.registers()));
  }
  const platform::LabelControl& digital = main->digital();
  if (digital.text() != QString::fromStdString(engine.display().text)) {
    return fail("digital shows '" + digital.text().left(80).toStdString() +
                "' but display holds '" + engine.display().text.substr(0, 80) + "'");
  }
  if (digital.dark() == engine.display().visible) return fail("digital visibility");
  if (digital.textColour() != ToQColor(engine.display().textColour)) return fail("digital colour");
  if (dialogs_->messages != model_.messages) return fail("messages shown differ");
  if (dialogs_->colourRequests != model_.colourRequests) return fail("colour chooser requests");

  // The tip panel with one tip on it, or the About panel with its text and the logo.
  static constexpr const char* kTipShown[] = {"Label46", "Label47", "Label48"};
  QStringList expected;
  if (model_.overlay == Overlay::Tip) expected = {"Image3", kTipShown[model_.shownTip]};
  if (model_.overlay == Overlay::About) expected = {"Image2", "Label49", "Image4"};
  qsizetype shown = 0;
  for (const std::size_t index : IndicesNamed(face::FaceTable, face::kOverlays)) {
    const platform::Control& overlay = main->controls().At(index);
    if (overlay.isHidden() == expected.contains(overlay.objectName())) {
      return fail("visibility of " + overlay.objectName().toStdString());
    }
    shown += overlay.isHidden() ? 0 : 1;
  }
  if (shown != expected.size()) return fail("an overlay expected shown is in no overlay list");
  return true;
}

bool WindowSoak::Run(int clicks) {
  int made = 0;
  while (made < clicks) {
    const int what = std::uniform_int_distribution<int>(0, 9999)(random_);
    if (what < 2) {
      CloseThroughWindowSystem();
    } else if (what < 2500) {
      TypeOnce();
    } else {
      const int before = made;
      made += ClickOnce();
      if (before / kSampleEvery != made / kSampleEvery) residentKiB.push_back(ResidentKiB());
    }
    if (!Agrees()) return false;
  }
  return true;
}

TEST(WindowSoak, RandomClicksAndCharactersKeepTheDisplayTrueToTheRegisters) {
  const std::uint64_t seed = TestSeed(20240601);
  const int clicks = ClicksFromEnvironment();
  std::printf("%d clicks\n", clicks);
  QElapsedTimer timer;
  timer.start();
  WindowSoak soak(seed);
  const bool agreed = soak.Run(clicks);
  const double seconds = timer.elapsed() / 1000.0;
  ASSERT_TRUE(agreed) << "seed " << seed << ", after " << soak.lastEvent << ": " << soak.failure;

  const std::vector<std::int64_t>& rss = soak.residentKiB;
  std::printf("%d clicks and %d keys in %.1f s over %d window sets\n", clicks, soak.keys, seconds,
              soak.windowSets);
  if (rss.size() < 5) return;
  // Caches (glyphs, pictures, fonts) fill during the first fifth; after that memory must stay
  // flat, whatever the clicks did.
  const std::size_t warm = rss.size() / 5;
  const auto [low, high] = std::minmax_element(rss.begin() + warm, rss.end());
  const std::int64_t growth = rss.back() - rss[warm];
  std::printf("resident: %" PRId64 " KiB after warm-up, %" PRId64
              " KiB at the end "
              "(growth %" PRId64 " KiB, range %" PRId64 " KiB over the last 80%%)\n",
              rss[warm], rss.back(), growth, *high - *low);
  if (!kSanitized) {
    // Generous: a leak of one small object per click would pass 8 MiB within 100,000 clicks.
    EXPECT_LT(*high - rss[warm], 8 * 1024) << "resident memory grows with the clicks";
  }
}

}  // namespace
}  // namespace quillix::soak
