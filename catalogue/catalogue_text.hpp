#pragma once
// The built-in list of items: the record count "48", then six items
// per record in field order (article, quantity, unitFrom, unitTo, operation,
// factor), factors as decimal numbers. The texts are written in UTF-8 and held
// as code page 850 bytes.

#include <array>
#include <string_view>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {

/// The 1 + 6 × 48 = 289 items that loadCatalogue reads.
// clang-format off
inline constexpr std::array<std::string_view, 289> catalogueText = cp850Texts<
    "48",
    /*  1 */ "die", "Temperatur", "°F(Fahrenh)", "°C", "FAR", "1",
    /*  2 */ "die", "Temperatur", "K (Kelvin)", "°C", "KEL", "1",
    /*  3 */ "den", "Spritverbrauch", "miles/USgal", "l/100km", "DIV", "235.21",
    /*  4 */ "die", "Geschwindigkt", "km/h", "m/s", "MUL", "0.2777778",
    /*  5 */ "die", "Geschwindigkt", "miles/h", "km/h", "MUL", "1.6093426",
    /*  6 */ "die", "Geschwindigkt", "kn (Knoten)", "km/h", "MUL", "1.852",
    /*  7 */ "die", "Länge", "inch(Zoll)", "mm", "MUL", "25.4",
    /*  8 */ "die", "Länge", "feet", "m", "MUL", "0.3048",
    /*  9 */ "die", "Länge", "yd", "m", "MUL", "0.9144",
    /* 10 */ "die", "Länge", "miles", "km", "MUL", "1.609343",
    /* 11 */ "die", "Länge", "Seemeilen", "km", "MUL", "1.852",
    /* 12 */ "die", "Fläche", "sq inches", "cm²", "MUL", "6.4516",
    /* 13 */ "die", "Fläche", "sq feet", "m²", "MUL", "0.092903",
    /* 14 */ "die", "Fläche", "sq yd", "m²", "MUL", "0.8361",
    /* 15 */ "die", "Fläche", "ha", "m²", "MUL", "10000",
    /* 16 */ "die", "Fläche", "sq miles", "km²", "MUL", "2.589988",
    /* 17 */ "die", "Fläche", "acres", "m²", "MUL", "4047",
    /* 18 */ "das", "Volumen", "US gallons", "l (Liter)", "MUL", "3.7853285",
    /* 19 */ "das", "Volumen", "UK gallons", "l (Liter)", "MUL", "4.545965",
    /* 20 */ "das", "Volumen", "cu inches", "l (Liter)", "MUL", "0.0164",
    /* 21 */ "das", "Volumen", "cu feet", "m³", "MUL", "0.028317707",
    /* 22 */ "das", "Volumen", "UK pints", "l (Liter)", "MUL", "0.5682456",
    /* 23 */ "den", "Druck", "PSI(lb/in²)", "bar (atm)", "MUL", "0.06894757",
    /* 24 */ "den", "Druck", "PSI(lb/in²)", "hPa (mbar)", "MUL", "68.94757",
    /* 25 */ "die", "Kraft", "kp", "N", "MUL", "9.80665",
    /* 26 */ "die", "Kraft", "lb force", "N", "MUL", "4.448222",
    /* 27 */ "die", "Kraft", "oz force", "N", "MUL", "0.278013851",
    /* 28 */ "das", "Drehmoment", "kpm", "Nm", "MUL", "9.80665",
    /* 29 */ "das", "Drehmoment", "ft·lb", "Nm", "MUL", "1.355818",
    /* 30 */ "die", "Masse", "lb (pounds)", "kg", "MUL", "0.4535924",
    /* 31 */ "die", "Masse", "oz (ounces)", "g", "MUL", "28.34952",
    /* 32 */ "die", "Masse", "US tons", "t (metric)", "MUL", "0.90718474",
    /* 33 */ "die", "Masse", "UK tons", "t (metric)", "MUL", "1.0160469088",
    /* 34 */ "die", "Leistung", "hp (mechan)", "kW (kJ/s)", "MUL", "0.7457",
    /* 35 */ "die", "Leistung", "hp (elektr)", "kW (kJ/s)", "MUL", "0.746",
    /* 36 */ "die", "Leistung", "PS", "kW (kJ/s)", "MUL", "0.7355",
    /* 37 */ "die", "Leistung", "ft·lb/s", "W (J/s)", "MUL", "1.355810",
    /* 38 */ "die", "Leistung", "kcal/h", "W (J/s)", "MUL", "1.16263",
    /* 39 */ "die", "Leistung", "kpm/s", "W (J/s)", "MUL", "9.80665",
    /* 40 */ "die", "Energie/Arbeit", "ft·lb", "J (Nm, Ws)", "MUL", "1.355818",
    /* 41 */ "die", "Energie/Arbeit", "kWh", "KJ (KNm)", "MUL", "3600",
    /* 42 */ "die", "Energie/Arbeit", "PSh", "MJ (MNm)", "MUL", "2.6478",
    /* 43 */ "die", "Energie/Arbeit", "hph", "MJ (MNm)", "MUL", "2.6845",
    /* 44 */ "die", "Energie/Arbeit", "kcal", "KJ (kNm)", "MUL", "4.1868",
    /* 45 */ "den", "Volumenstrom", "cu feet/min", "l/s", "MUL", "0.4719474",
    /* 46 */ "den", "Volumenstrom", "US gal/min", "l/s", "MUL", "0.0630901964",
    /* 47 */ "den", "Massenstrom", "lb/min", "kg/s", "MUL", "0.007559873",
    /* 48 */ "den", "Winkel", "rad(Radian)", " ° (Grad)", "MUL", "57.2958"
>;
// clang-format on

}  // namespace zelkamo
