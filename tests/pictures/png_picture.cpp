/*
 * Decodes a PNG through libpng's simplified API: the header gives the size, then the pixels follow
 * as RGB.
 */
#include "tests/pictures/png_picture.hpp"

#include <png.h>

#include <stdexcept>

namespace zelkamo::testing {

Picture readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const auto failure = [&image, &path] {
    const std::string why = image.message;
    png_image_free(&image);
    return std::runtime_error(path + ": " + why);
  };
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) throw failure();
  image.format = PNG_FORMAT_RGB;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  // The buffer needs its full size here, because png_image_finish_read writes straight into it;
  // the row stride 0 passed there means rows without gaps, as Picture::at counts them.
  picture.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  static_assert(sizeof(Rgb) == 3, "the pixels are read straight into the Rgb values");
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) throw failure();
  return picture;
}

}  // namespace zelkamo::testing
