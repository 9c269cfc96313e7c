// The units a run's report shows: SI as stored, or IP (inch-pound) when the run asks for it. The
// report's page, its charts and the sizing study show their values through these.
#pragma once

#include <string>

#include "display_units.h"

// A temperature in the report's unit from °C: °F in IP.
inline double ReportTemperature(double celsius, UnitSystem units) {
    return units == UnitSystem::IP ? CelsiusToFahrenheit(celsius) : celsius;
}

// An energy in the report's unit from GJ: MBtu in IP.
inline double ReportEnergy(double gigajoules, UnitSystem units) {
    return units == UnitSystem::IP ? gigajoules * kGigajoulesToMBtu : gigajoules;
}

// The report's energy unit, spelt as the economics dialog spells it.
inline std::string ReportEnergyUnit(UnitSystem units) {
    return units == UnitSystem::IP ? "MBTU" : "GJ";
}

// An area in the report's unit from m2: ft2 in IP.
inline double ReportArea(double squareMetres, UnitSystem units) {
    return units == UnitSystem::IP ? squareMetres * kSquareMetresToSquareFeet : squareMetres;
}
