#pragma once
// The lines that the line dialogue's tests expect, in UTF-8 and without their
// line ends: the menu's prompt as the screen words it, and the lines of menu
// numbers 2 (°C to °F) and 5 (the fuel consumption).

#include <string>

#include "testkit/screen_texts/menu_prompt.hpp"

namespace zelkamo::testing {

/// The screen's prompt without the blank it starts with, and a blank to type behind.
inline const std::string lineMenuPrompt = std::string(menuPrompt.substr(1)) + " ";

inline const std::string celsiusHeading = "Umrechnung °C ─► °F(Fahrenh)";
inline const std::string celsiusPrompt = "Gib die Temperatur in °C ein : ";
inline const std::string celsius37 = " 37 °C = 98.6 °F(Fahrenh)";
inline const std::string celsius100 = " 100 °C = 212 °F(Fahrenh)";
inline const std::string fuelPrompt = "Gib den Spritverbrauch in miles/USgal ein : ";
inline const std::string fuelOfZero = " 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null)";

}  // namespace zelkamo::testing
