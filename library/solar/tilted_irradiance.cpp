/*
 * Transposes beam and diffuse irradiance on the horizontal onto a tilted plane with one of two sky
 * models. Each returns beam, sky-diffuse and ground-reflected parts through reference arguments,
 * and their sum as the result. The Perez path sorts the sky into one of eight clearness bins and
 * takes two coefficients from that bin's row. The anisotropic path weights an isotropic share and
 * a beam-geometry share of diffuse by the ratio of beam to extraterrestrial irradiance. Both treat
 * ground reflection as isotropic.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

#include "collector_plane.h"

namespace {

// Perez et al. (1990), all-sites composite coefficients (table 6), by sky-clearness bin (the
// bounds of table 1); F13 and F23 multiply the zenith in radians.
struct PerezBin {
    double upperClearness;
    double f11, f12, f13, f21, f22, f23;
};
constexpr PerezBin kPerezBins[] = {
    {1.065, -0.008, 0.588, -0.062, -0.060, 0.072, -0.022},
    {1.23, 0.130, 0.683, -0.151, -0.019, 0.066, -0.029},
    {1.5, 0.330, 0.487, -0.221, 0.055, -0.064, -0.026},
    {1.95, 0.568, 0.187, -0.295, 0.109, -0.152, -0.014},
    {2.8, 0.873, -0.392, -0.362, 0.226, -0.462, 0.001},
    {4.5, 1.132, -1.237, -0.412, 0.288, -0.823, 0.056},
    {6.2, 1.060, -1.600, -0.359, 0.264, -1.127, 0.131},
    {std::numeric_limits<double>::infinity(), 0.678, -0.327, -0.250, 0.156, -1.377, 0.251},
};

// Clearness bin: the first whose upper bound the clearness does not exceed.
const PerezBin& FindPerezBin(double clearness) {
    // Every finite clearness stops inside the loop, because the last bound is infinite. Only NaN,
    // for which every comparison is false, reaches the fallback.
    for (const PerezBin& bin : kPerezBins)
        if (clearness <= bin.upperClearness) return bin;
    return kPerezBins[std::size(kPerezBins) - 1];
}

// The beam normal irradiance used in the Perez beam term never exceeds this value.
constexpr double kPerezBeamNormalCap = 1230.3;  // W/m2
constexpr double kPerezCircumsolarZenith = 85 * kRadiansPerDegree;
constexpr double kHayDaviesZenithLimit = 86.25 * kRadiansPerDegree;

}  // namespace

double TiltedIrradiancePerez(double& beam, double& diffuse, double& ground, double beamHorizontal,
                             double diffuseHorizontal, double extraterrestrialNormal,
                             double zenithRad, double solarAzimuthRad, double airMass,
                             double slopeRad, double surfaceAzimuthRad, double groundReflectance) {
    // All three parts are zeroed first, so both early returns leave them at 0.
    beam = diffuse = ground = 0;
    const double bh = beamHorizontal;
    const double dh = diffuseHorizontal;
    const double global = bh + dh;
    if (!(bh > 0) && !(dh > 0)) return 0;
    if (zenithRad > std::numbers::pi / 2) return global;  // sun below the horizon: nothing is split

    const double cosZenith = std::cos(zenithRad);
    const double cosIncidence =
        cosZenith * std::cos(slopeRad) +
        std::sin(zenithRad) * std::sin(slopeRad) * std::cos(solarAzimuthRad - surfaceAzimuthRad);

    // Brightness is diffuse times air mass over extraterrestrial irradiance, capped at 1.
    const double brightness = std::min(dh * airMass / extraterrestrialNormal, 1.0);
    // For example, beam normal 200 and diffuse 100 at zenith 0.5 rad give 1 + 2/1.130 ≈ 2.77, the
    // fifth bin. Zero diffuse with some beam gives infinity and the last bin; zero beam gives 1
    // and the first bin.
    const double clearness =
        1.0 + ((bh / cosZenith) / dh) / (1.0 + 1.041 * zenithRad * zenithRad * zenithRad);
    const PerezBin& bin = FindPerezBin(clearness);
    // f1 weights the a/c term and is floored at 0; f2 scales the sin(slope) term and may go
    // negative.
    const double f1 = std::max(0.0, bin.f11 + bin.f12 * brightness + bin.f13 * zenithRad);
    const double f2 = bin.f21 + bin.f22 * brightness + bin.f23 * zenithRad;

    const double a = std::max(0.0, cosIncidence);
    // Flooring cos z at cos 85° keeps a/c finite as the sun nears the horizon.
    const double c = std::max(cosZenith, std::cos(kPerezCircumsolarZenith));
    diffuse =
        dh * ((1.0 - f1) * (1.0 + std::cos(slopeRad)) / 2.0 + f1 * a / c + f2 * std::sin(slopeRad));

    // Beam normal is capped before projection. A negative cos incidence, with the sun behind the
    // plane, gives 0 beam.
    const double projected = std::min(bh / cosZenith, kPerezBeamNormalCap) * cosIncidence;
    beam = projected > 0 ? projected : 0.0;

    // The factor (1 - cos slope)/2 gives a horizontal plane no ground part.
    ground = global * groundReflectance * (1.0 - std::cos(slopeRad)) / 2.0;
    return beam + diffuse + ground;
}

double TiltedIrradianceAnisotropic(double& beam, double& diffuse, double& ground,
                                   double beamHorizontal, double diffuseHorizontal,
                                   double extraterrestrialNormal, double zenithRad,
                                   double solarAzimuthRad, double slopeRad,
                                   double surfaceAzimuthRad, double groundReflectance) {
    const double bh = beamHorizontal;
    const double dh = diffuseHorizontal;
    const double cosIncidence =
        CosAngleBetween(zenithRad, solarAzimuthRad, slopeRad, surfaceAzimuthRad);
    // cos z is floored at cos 86.25° ≈ 0.065, so rb and the anisotropy index stay bounded at low
    // sun.
    const double cz = std::max(std::cos(zenithRad), std::cos(kHayDaviesZenithLimit));
    // rb is 0 when the sun is below the horizon or behind the plane.
    const double rb =
        (zenithRad < std::numbers::pi / 2 && cosIncidence > 0) ? cosIncidence / cz : 0.0;

    beam = bh * rb;
    // For example, beam 500, extraterrestrial 1367 and z = 60° give 0.732. This share of the
    // diffuse follows the beam geometry through rb, and the rest is isotropic.
    const double anisotropy = std::min(bh / extraterrestrialNormal / cz, 1.0);
    diffuse = dh * ((1.0 + std::cos(slopeRad)) / 2.0 * (1.0 - anisotropy) + anisotropy * rb);
    ground = (bh + dh) * groundReflectance * (1.0 - std::cos(slopeRad)) / 2.0;
    return beam + diffuse + ground;
}
