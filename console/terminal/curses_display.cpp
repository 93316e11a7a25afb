#include "console/terminal/curses_display.hpp"

#include <utility>

#include "console/keyboard/key_texts.hpp"
#include "console/keyboard/scan_codes.hpp"

namespace zelkamo {
namespace {

/// The view's step for a key that moves it: the cursor keys up and down, the page keys, Home and End.
std::optional<ViewStep> viewStepOf(std::uint8_t scanCode) {
  constexpr std::pair<NamedKey, ViewStep> steps[] = {
      {NamedKey::Up, ViewStep::LineUp},     {NamedKey::Down, ViewStep::LineDown},
      {NamedKey::PageUp, ViewStep::PageUp}, {NamedKey::PageDown, ViewStep::PageDown},
      {NamedKey::Home, ViewStep::First},    {NamedKey::End, ViewStep::Last}};
  for (const auto& [key, step] : steps) {
    if (scanCodeOf(key, KeyModifier::None) == scanCode) return step;
  }
  return std::nullopt;
}

}  // namespace

bool CursesDisplay::provideSize(int columns, int rows) {
  const TerminalSize wanted{columns, rows};
  // Asked for, not waited for: the screen shows at once in the window as it
  // is, and again at the new size once the window has grown (SIGWINCH).
  if (!holds(terminal_.windowSize(), wanted)) terminal_.requestWindowSize(wanted);
  // Where the window is too small for any view, the notice shows until it
  // grows or Esc ends the program: that needs keys.
  return keys_ != nullptr || showsModel();
}

void CursesDisplay::refresh() {
  if (model_ == nullptr || shownChange_ == model_->changeCount()) return;
  if (showsModel()) {
    fitView();
    // A new screen is shown from its top; then the band follows the cursor.
    if (shownClear_ != model_->clearCount()) view_.move(ViewStep::First);
    shownClear_ = model_->clearCount();
    if (followedChange_ != model_->changeCount()) {
      view_.follow(model_->cursorRow());
      followedChange_ = model_->changeCount();
    }
    // Set before the paint: once a screen shows, the mouse does what it does there.
    terminal_.setPointerModes({model_->hasChoices(), !view_.whole()});
    painter_.paintModel(*model_, view_, terminal_.cursesSize());
  } else {
    terminal_.setPointerModes({});
    painter_.paintTooSmallNotice(terminal_.windowSize(), terminal_.cursesSize());
  }
  shownChange_ = model_->changeCount();
  shownAt_ = std::chrono::steady_clock::now();
}

void CursesDisplay::refreshIfStale() {
  if (model_ == nullptr || shownChange_ == model_->changeCount()) return;
  if (std::chrono::steady_clock::now() - shownAt_ >= floodRefreshInterval) refresh();
}

bool CursesDisplay::showsModel() const { return model_ != nullptr && holds(terminal_.windowSize(), smallestView); }

bool CursesDisplay::takeKey(const Key& key, std::vector<Key>& typed) {
  if (!showsModel()) {
    // Nothing that a key would do can be seen: only Esc counts, and ends the program.
    if (key == Key::ordinary(static_cast<std::uint8_t>(keyText::escape.front()))) {
      throw WindowTooSmall{smallestView, terminal_.windowSize()};
    }
    return true;
  }
  if (key.kind == Key::Kind::Pointer) {
    takePointer(key, typed);
    return true;
  }
  const auto step = key.kind == Key::Kind::Extended ? viewStepOf(key.code) : std::nullopt;
  return step && moveView(*step);
}

void CursesDisplay::takePointer(const Key& key, std::vector<Key>& typed) {
  switch (key.pointerAction()) {
    case PointerAction::LeftPress: {
      fitView();
      if (const auto step = clickStep(view_, {key.row, key.column})) {
        moveView(*step);
        return;
      }
      const auto cell = view_.gridCellAt({key.row, key.column});
      const std::string* keys = cell ? model_->choiceKeysAt(cell->row, cell->column) : nullptr;
      if (keys == nullptr) return;
      for (const char byte : *keys) typed.push_back(Key::ordinary(static_cast<std::uint8_t>(byte)));
      return;
    }
    case PointerAction::WheelUp: moveView(ViewStep::WheelUp); return;
    case PointerAction::WheelDown: moveView(ViewStep::WheelDown); return;
  }
}

void CursesDisplay::fitView() {
  if (model_ != nullptr) view_.fit(terminal_.cursesSize(), {model_->columns(), model_->rows()});
}

bool CursesDisplay::moveView(ViewStep step) {
  fitView();
  if (!view_.move(step)) return false;
  shownChange_.reset();
  return true;
}

void CursesDisplay::windowResized() {
  terminal_.adoptWindowSize();
  followedChange_.reset();
  repaintFully();
}
void CursesDisplay::repaintFully() {
  terminal_.forgetShownScreen();
  shownChange_.reset();
}

}  // namespace zelkamo
