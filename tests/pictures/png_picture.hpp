#pragma once
// A picture as rows of RGB pixels, read from a PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace zelkamo::testing {

/// One pixel's colour.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// Pixels row by row from the top left.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  ///< width * height of them

  /// The pixel in column x and row y, both from 0.
  Rgb at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

/// Reads a PNG file of any colour type as RGB, without its alpha channel.
/// Throws std::runtime_error when the file cannot be read or is no PNG.
Picture readPng(const std::string& path);

}  // namespace zelkamo::testing
