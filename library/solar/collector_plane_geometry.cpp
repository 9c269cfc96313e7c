/*
 * Orients a collector surface for the sun under each tracking mode and measures the beam's
 * incidence on it. TrackSurface picks the orientation, sending one-axis tracking to the
 * horizontal- or inclined-axis helper by the axis slope. It then takes the angle between the sun
 * and the surface normal, and both helpers use SunFromAxis to find the sun's side of the axis.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "collector_plane.h"

namespace {

// Azimuth of the sun seen from the axis, in -pi..pi. Azimuths compared directly would put the
// sun on the wrong side of the axis when the two lie more than half a turn apart (axis at +20
// degrees, sun at -170), and the surface would turn its back to the sun.
double SunFromAxis(double solarAzimuthRad, double axisAzimuthRad) {
    // std::remainder removes the nearest whole turn, so a sun 200 degrees from the axis comes out
    // as -160.
    return std::remainder(solarAzimuthRad - axisAzimuthRad, 2 * std::numbers::pi);
}

// Horizontal axis: the surface faces the side of the axis the sun is on.
void TrackHorizontalAxis(double& slopeRad, double& surfaceAzimuthRad, double zenithRad,
                         double solarAzimuthRad, double axisAzimuthRad) {
    surfaceAzimuthRad = SunFromAxis(solarAzimuthRad, axisAzimuthRad) < 0
                            ? axisAzimuthRad - std::numbers::pi / 2
                            : axisAzimuthRad + std::numbers::pi / 2;
    // With a north-south axis, the sun 60 degrees west and a zenith of 45, the surface faces west
    // (90) and the slope is atan(tan 45 cos 30), about 40.9 degrees.
    slopeRad = std::atan(std::tan(zenithRad) * std::cos(surfaceAzimuthRad - solarAzimuthRad));
    // atan gives -pi/2..pi/2, and a negative slope becomes its supplement, keeping it in 0..pi.
    if (slopeRad < 0) slopeRad += std::numbers::pi;
}

void TrackInclinedAxis(double& slopeRad, double& surfaceAzimuthRad, double zenithRad,
                       double solarAzimuthRad, double axisSlopeRad, double axisAzimuthRad) {
    surfaceAzimuthRad =
        axisAzimuthRad +
        std::atan(std::sin(zenithRad) * std::sin(solarAzimuthRad - axisAzimuthRad) /
                  (CosAngleBetween(zenithRad, solarAzimuthRad, axisSlopeRad, axisAzimuthRad) *
                   std::sin(axisSlopeRad)));
    const double sunFromAxis = SunFromAxis(solarAzimuthRad, axisAzimuthRad);
    // atan cannot tell a rotation from its opposite, so one on the other side of the axis from the
    // sun is turned half a turn.
    if (sunFromAxis * (surfaceAzimuthRad - axisAzimuthRad) < 0)
        surfaceAzimuthRad += sunFromAxis < 0 ? -std::numbers::pi : std::numbers::pi;
    slopeRad = std::atan(std::tan(axisSlopeRad) / std::cos(surfaceAzimuthRad - axisAzimuthRad));
    if (slopeRad < 0) slopeRad += std::numbers::pi;
}

}  // namespace

double CosAngleBetween(double zenith1Rad, double azimuth1Rad, double zenith2Rad,
                       double azimuth2Rad) {
    const double c =
        std::cos(zenith1Rad) * std::cos(zenith2Rad) +
        std::sin(zenith1Rad) * std::sin(zenith2Rad) * std::cos(azimuth1Rad - azimuth2Rad);
    // Rounding can carry the sum just past 1 or -1, where acos would give NaN.
    return std::clamp(c, -1.0, 1.0);
}

double AngleBetween(double zenith1Rad, double azimuth1Rad, double zenith2Rad, double azimuth2Rad) {
    return std::acos(CosAngleBetween(zenith1Rad, azimuth1Rad, zenith2Rad, azimuth2Rad));
}

void TrackSurface(double& slopeRad, double& surfaceAzimuthRad, double& incidenceRad,
                  double zenithRad, double solarAzimuthRad, int mode, double slopeParameterRad,
                  double azimuthParameterRad) {
    switch (mode) {
        case kTrackFixed:
            slopeRad = slopeParameterRad;
            surfaceAzimuthRad = azimuthParameterRad;
            break;
        case kTrackOneAxis:
            // The inclined formula divides by the sine of the axis slope, which is 0 for a level
            // axis.
            if (slopeParameterRad == 0)
                TrackHorizontalAxis(slopeRad, surfaceAzimuthRad, zenithRad, solarAzimuthRad,
                                    azimuthParameterRad);
            else
                TrackInclinedAxis(slopeRad, surfaceAzimuthRad, zenithRad, solarAzimuthRad,
                                  slopeParameterRad, azimuthParameterRad);
            break;
        case kTrackTwoAxes:
            slopeRad = zenithRad;
            surfaceAzimuthRad = solarAzimuthRad;
            break;
        case kTrackVerticalAxis:
            slopeRad = slopeParameterRad;
            surfaceAzimuthRad = solarAzimuthRad;
            break;
        default:
            break;
    }
    // This is computed in every mode, including an unknown one, from whatever slope and azimuth
    // the surface now has.
    incidenceRad = AngleBetween(zenithRad, solarAzimuthRad, slopeRad, surfaceAzimuthRad);
}
