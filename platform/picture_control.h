#pragma once

#include "control.h"
#include "pictures.h"

namespace quillix::platform {

// Shows a picture in its rectangle, either at the picture's own size from the top-left
// corner or scaled to the rectangle.
class PictureControl : public Control {
  Q_OBJECT

 public:
  PictureControl(QWidget* parent, const QString& path, bool scaleToRect);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Picture picture_;
  bool scaleToRect_;
};

}  // namespace quillix::platform
