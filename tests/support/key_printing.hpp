#pragma once
// Shows keys in test failure messages as "ordinary 13" or "extended 72".

#include <ostream>

#include "console/keyboard/key.hpp"

namespace zelkamo {

/// Writes a key readably; GoogleTest finds it for the keys in its messages.
inline void PrintTo(const Key& key, std::ostream* out) {
  switch (key.kind) {
    case Key::Kind::Ordinary: *out << "ordinary " << static_cast<int>(key.code); return;
    case Key::Kind::Extended: *out << "extended " << static_cast<int>(key.code); return;
    case Key::Kind::BreakKey: *out << "break"; return;
    case Key::Kind::Discarded: *out << "discarded"; return;
    case Key::Kind::Pointer:
      *out << "pointer " << static_cast<int>(key.code) << " at " << key.column << "," << key.row;
      return;
  }
}

}  // namespace zelkamo
