#pragma once

#include "display.h"
#include "key_id.h"
#include "key_outcome.h"

namespace quillix {

// The calculator behind the main window: the display plus a handful of registers.
// Every key goes through PressKey; a key either completes or changes nothing.
class CalcEngine {
 public:
  CalcEngine();

  KeyOutcome PressKey(KeyId key) noexcept;

  const Display& display() const { return display_; }
  void SetTextColour(Rgb colour) { display_.textColour = colour; }

 private:
  Display display_;
};

}  // namespace quillix
