// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#include "jpeg_writer.h"

#include <jpeglib.h>

#include <QFile>
#include <cstdio>
#include <vector>

namespace quillix::paint {

// Converting to RGB888 makes each scanline width * 3 bytes, in the layout that input_components =
// 3 and JCS_RGB declare.
bool WriteJpeg(const QImage& image, const QString& path, int quality) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
  if (file == nullptr) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);  // a libjpeg error ends the program with a message
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Called after in_color_space is set, because jpeg_set_defaults chooses its settings from it;
  // quality and coding options then override those defaults.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  // Set after jpeg_set_defaults, which would otherwise restore halved chroma. A factor of 1 on
  // every component keeps full colour resolution.
  for (int c = 0; c < 3; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, so this feeds one row per call until the last.
  while (info.next_scanline < info.image_height) {
    auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The result of fclose is checked because a buffered write that fails can surface only here.
  return std::fclose(file) == 0;
}

}  // namespace quillix::paint
