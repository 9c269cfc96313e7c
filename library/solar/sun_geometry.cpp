/*
 * Closed-form solar geometry: series in the day angle for declination, eccentricity and equation
 * of time, plus hour angle, zenith and azimuth, sunset hour angle and air mass. All functions are
 * stateless. Sun::Compute passes latitude and declination as precomputed SineCosine pairs, so only
 * the trigonometry of the hour angle is redone each hour.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "component.h"
#include "helpers.h"
#include "physical_constants.h"
#include "sun.h"

namespace {

constexpr double kRadiansPerHour = 15 * kRadiansPerDegree;

}  // namespace

// Spencer (1971) throughout: day angle, declination, eccentricity and equation of time.
double DayAngle(int dayOfYear) {
    // Day 1 gives 0, and day 365 gives 2π·364/365, just short of a full turn.
    return 2.0 * std::numbers::pi * (dayOfYear - 1) / 365.0;
}

double Declination(int dayOfYear) {
    const double b = DayAngle(dayOfYear);
    // At day 1 (b = 0) the sum is -0.402449 rad, about -23.06°.
    return 0.006918 - 0.399912 * std::cos(b) + 0.070257 * std::sin(b) - 0.006758 * std::cos(2 * b) +
           0.000907 * std::sin(2 * b) - 0.002697 * std::cos(3 * b) + 0.00148 * std::sin(3 * b);
}

double EccentricityFactor(int dayOfYear) {
    const double b = DayAngle(dayOfYear);
    // At day 1 the factor is 1.00011 + 0.034221 + 0.000719 ≈ 1.0350.
    return 1.00011 + 0.034221 * std::cos(b) + 0.00128 * std::sin(b) + 0.000719 * std::cos(2 * b) +
           0.000077 * std::sin(2 * b);
}

double ExtraterrestrialNormal(int dayOfYear) {
    return kSolarConstant * EccentricityFactor(dayOfYear);
}

double EquationOfTime(int dayOfYear, double siteLongitudeRad, double standardMeridianRad) {
    const double b = DayAngle(dayOfYear);
    const double spencer = 229.18 * (0.000075 + 0.001868 * std::cos(b) - 0.032077 * std::sin(b) -
                                     0.014615 * std::cos(2 * b) - 0.04089 * std::sin(2 * b));
    double longitudeDifference = (standardMeridianRad - siteLongitudeRad) * kDegreesPerRadian;
    // Wraps the difference into ±180°. For example, meridian 0 and site 10° west give -10°, or -40
    // minutes; meridian 180° and site -175° give 355°, wrapped to -5°, or -20 minutes.
    if (longitudeDifference > 180.0)
        longitudeDifference -= 360.0;
    else if (longitudeDifference < -180.0)
        longitudeDifference += 360.0;
    return spencer + 4.0 * longitudeDifference;
}

double StandardMeridianOf(double longitudeDeg) {
    // For example, longitude 22.4° gives 22.4/15 ≈ 1.49, which rounds to 1, so the meridian is
    // 15°.
    return 15 * RoundHalfUp(longitudeDeg / 15);
}

double HourAngle(double solarHour) {
    // Hour 12 gives 0, and hour 9 gives -45°.
    return (solarHour - 12.0) * kRadiansPerHour;
}

SineCosine::SineCosine(double angleRad) : sine(std::sin(angleRad)), cosine(std::cos(angleRad)) {}

void SolarZenithAzimuth(double& zenithRad, double& azimuthRad, const SineCosine& declination,
                        double hourAngleRad, const SineCosine& latitude) {
    const SineCosine hour(hourAngleRad);
    const double cosZenith =
        declination.sine * latitude.sine + declination.cosine * hour.cosine * latitude.cosine;
    // Clamped so that rounding cannot push the argument of acos out of its domain.
    zenithRad = std::acos(std::clamp(cosZenith, -1.0, 1.0));
    // At solar noon the numerator is 0 and the denominator equals sin(latitude - declination). The
    // azimuth is therefore 0 (south) when latitude exceeds declination, and π (north) when it is
    // smaller.
    azimuthRad = std::atan2(
        declination.cosine * hour.sine,
        declination.cosine * hour.cosine * latitude.sine - declination.sine * latitude.cosine);
}

double SunsetHourAngle(double latitudeRad, double declinationRad) {
    const double x = -std::tan(latitudeRad) * std::tan(declinationRad);
    // Above 1 the sun never rises (0); below -1 it never sets (π). For example, latitude 0 gives x
    // = 0 and π/2, a 12-hour day.
    if (x > 1.0) return 0.0;
    if (x < -1.0) return std::numbers::pi;
    return std::acos(x);
}

double AirMass(double zenithRad) {
    if (zenithRad < std::numbers::pi / 2)
        return 1.0 / (std::cos(zenithRad) +
                      0.15 * std::pow(93.885 - zenithRad * kDegreesPerRadian, -1.253));
    // The formula evaluated at exactly 90°, where the cosine is 0 and 93.885 - 90 = 3.885, giving
    // about 36.5. At zenith 0 the formula above gives about 0.9995.
    return 1.0 / (0.15 * std::pow(3.885, -1.253));
}
