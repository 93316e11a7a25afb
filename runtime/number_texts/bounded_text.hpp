#pragma once
// A text of bounded length held in place: the number texts are built in it
// character by character without asking for memory.

#include <array>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelkamo {

/// Up to Capacity characters in a fixed buffer; longer is a programming error
/// (std::length_error).
template <std::size_t Capacity>
class BoundedText {
 public:
  constexpr BoundedText() noexcept = default;
  /// The characters of `text`.
  constexpr explicit BoundedText(std::string_view text) { append(text); }

  constexpr void push_back(char c) {
    reserveMore(1);
    chars_[size_++] = c;
  }
  // The appends count in a local: a store of a char may alias size_, which
  // would otherwise be stored and loaded again for every character.
  constexpr void append(std::string_view text) {
    reserveMore(text.size());
    std::size_t size = size_;
    for (const char c : text) chars_[size++] = c;
    size_ = size;
  }
  /// `count` times the character c.
  constexpr void append(std::size_t count, char c) {
    reserveMore(count);
    std::size_t size = size_;
    for (std::size_t i = 0; i < count; ++i) chars_[size++] = c;
    size_ = size;
  }
  /// Removes the last character of a text that is not empty.
  constexpr void pop_back() noexcept { --size_; }

  /// Room for `count` more characters at end(); commit them with grownBy.
  constexpr char* end(std::size_t count) {
    reserveMore(count);
    return chars_.data() + size_;
  }
  /// Counts `count` characters written at end() as part of the text.
  constexpr void grownBy(std::size_t count) noexcept { size_ += count; }

  constexpr std::size_t size() const noexcept { return size_; }
  constexpr bool empty() const noexcept { return size_ == 0; }
  /// The character at `index` (below size()), to change it in place.
  constexpr char& operator[](std::size_t index) noexcept { return chars_[index]; }
  constexpr char front() const noexcept { return chars_[0]; }
  constexpr char back() const noexcept { return chars_[size_ - 1]; }
  constexpr const char* data() const noexcept { return chars_.data(); }
  constexpr std::string_view view() const noexcept { return {chars_.data(), size_}; }

  constexpr operator std::string_view() const noexcept { return view(); }  // NOLINT(google-explicit-constructor)
  operator std::string() const { return std::string(view()); }             // NOLINT(google-explicit-constructor)

  friend constexpr bool operator==(const BoundedText& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const BoundedText& text) { return out << text.view(); }

 private:
  constexpr void reserveMore(std::size_t count) const {
    if (count > Capacity - size_) throw std::length_error("BoundedText: more characters than its capacity");
  }

  std::array<char, Capacity> chars_;  // only the first size_ are ever read
  std::size_t size_ = 0;
};

}  // namespace zelkamo
