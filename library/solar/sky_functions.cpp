/*
 * Free functions for sky-side quantities: an iterative and a piecewise estimate of the diffuse
 * fraction of global irradiance, clear-sky and cloud-weighted sky temperatures, daily
 * extraterrestrial irradiation and clearness index, and unpolarised Fresnel reflectance.
 * SkyTemperature builds on ClearSkyTemperature and DiffuseFractionOrgillHollands, and
 * DailyClearnessIndex builds on DailyExtraterrestrialIrradiation plus the solar geometry declared
 * in sun.h. None of the functions keeps state between calls.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "physical_constants.h"
#include "sky.h"
#include "sun.h"

namespace {

// Below this incidence angle the Fresnel formula's quotients lose their digits (and become 0/0
// at 0); the normal-incidence limit differs from them by a relative O(a^2) there.
constexpr double kNearNormalIncidence = 1e-6;

}  // namespace

// Fixed-point iteration on the diffuse fraction f, starting at 0.5. Each pass corrects kt for
// ground reflection using the current f, solves two quadratics for bounds on the beam clearness,
// and derives a new f. It stops when the change is below 0.1% of f (status 0), or after 100 passes
// (status 4, last estimate returned). At airMass 1 the fixed constants are t ≈ 0.882, p = 1, kbMax
// ≈ 0.870 and s2 = 0.0016.
double DiffuseFraction(int& status, double kt, double airMass, double groundReflectance) {
    const double m = airMass;
    const double r = groundReflectance;
    const double t = 0.19 * std::exp(-0.97 * m) + 0.81;
    const double p = std::pow(0.98, m - 1.0);
    const double kbMax = 0.45 * std::exp(-0.34 * m) + 0.55;
    const double s2 = std::pow(0.04 * std::sqrt(m), 2);

    double f = 0.5;
    for (int pass = 0; pass < 100; ++pass) {
        // Clearness corrected for the inter-reflection between ground and sky.
        const double k = kt * (1.0 + (1.0 - f) * r * kt / t) / (1.0 + r * kt / t);

        const double a = 25.0 * p - 50.0;
        const double b = 50.0 * k - (25.0 * p + 1.0) * t;
        const double x = (-b - std::sqrt(b * b - 4.0 * a * t * k)) / (2.0 * a);

        const double d = t / x + 50.0;
        const double g = ((t - x) * t / (d * x * x) - 1.0) * 25.0 * p / d;

        const double qa = (0.5 + s2) * (g + 1.0) * (g + 1.0) - 4.0 * g * s2;
        const double qb = 2.0 * s2 * ((g + x) - g * g * x - 1.0) - x * (g + 1.0) * (g + 1.0);
        const double qc = (0.5 + s2) * x * x * (g + 1.0) * (g + 1.0) - 2.0 * (g + 1.0) * s2 * x;
        // Clamped at 0 so that rounding cannot feed a negative number to sqrt and turn both roots
        // into NaN.
        const double discriminant = std::max(0.0, qb * qb - 4.0 * qa * qc);
        const double y1 = (-qb - std::sqrt(discriminant)) / (2.0 * qa);
        const double y2 = (-qb + std::sqrt(discriminant)) / (2.0 * qa);

        const auto beamClearness = [&](double y) {
            // Each root is mapped to a beam clearness held between 0.0025·m·k and kbMax.
            return std::min(std::max((y - x) * g + x, 0.0025 * m * k), kbMax);
        };
        const double kb1 = beamClearness(y1);
        const double kb2 = beamClearness(y2);
        // Harmonic mean of the two bounded beam clearness values.
        const double kbm = 2.0 * kb1 * kb2 / (kb1 + kb2);

        const double next = (r * kt + t) / (r * kt + t / (1.0 - kbm / k));
        // Relative test: at f = 0.5 the change must be under 0.0005.
        if (std::fabs(next - f) < 0.001 * f) {
            status = 0;
            return next;
        }
        f = next;
    }
    status = 4;
    return f;
}

double DiffuseFractionOrgillHollands(double clearness) {
    // Three linear pieces that meet at 0.35 (about 0.913) and at 0.75 (0.177). For example,
    // clearness 0.5 gives 1.557 - 0.92 = 0.637, and anything from 0.75 up gives 0.177.
    if (clearness < 0.35) return 1.0 - 0.249 * clearness;
    if (clearness < 0.75) return 1.557 - 1.84 * clearness;
    return 0.177;
}

double ClearSkyTemperature(double airTemperature, double dewPoint, double hour) {
    // The hour term is +0.013 at hour 0 and -0.013 at hour 12. For example, dew point 10 at noon
    // gives 0.711 + 0.056 + 0.0073 - 0.013 ≈ 0.761.
    const double emissivity = 0.711 + 0.0056 * dewPoint + 0.000073 * dewPoint * dewPoint +
                              0.013 * std::cos(15.0 * hour * std::numbers::pi / 180.0);
    // Works in kelvin: the air temperature is scaled by the fourth root of the emissivity, then
    // converted back to Celsius.
    return (airTemperature + kZeroCelsius) * std::pow(emissivity, 0.25) - kZeroCelsius;
}

double SkyTemperature(double clearness, double airTemperature, double dewPoint, double hour) {
    const double clearSky = ClearSkyTemperature(airTemperature, dewPoint, hour) + kZeroCelsius;
    // Maps the diffuse fraction onto a cloud weight in 0..1: 0.177 (the clear-sky floor of the
    // piecewise model) gives about 0.014, and 1 gives 1.
    const double cloud =
        std::clamp((DiffuseFractionOrgillHollands(clearness) - 0.165) / 0.835, 0.0, 1.0);
    const double air = airTemperature + kZeroCelsius;
    const double emission = cloud * 0.96 * kStefanBoltzmann * std::pow(air, 4) +
                            (1.0 - cloud) * kStefanBoltzmann * std::pow(clearSky, 4);
    // Turns the blended flux back into an equivalent black-body temperature. With cloud 1 this is
    // the air temperature in kelvin times 0.96^0.25, about 1% lower.
    return std::pow(emission / kStefanBoltzmann, 0.25) - kZeroCelsius;
}

double DailyExtraterrestrialIrradiation(double sunsetHourAngleRad, double latitudeRad,
                                        double declinationRad, double extraterrestrialNormal) {
    // At the equator with zero declination the sunset hour angle is π/2 and the bracket is 1,
    // giving extraterrestrialNormal·kSecondsPerDay/π. A zero sunset hour angle gives 0.
    return 2.0 * (extraterrestrialNormal * kSecondsPerDay / 2.0 / std::numbers::pi) *
           (std::cos(latitudeRad) * std::cos(declinationRad) * std::sin(sunsetHourAngleRad) +
            sunsetHourAngleRad * std::sin(latitudeRad) * std::sin(declinationRad));
}

double DailyClearnessIndex(int dayOfYear, double latitudeRad, double dailyGlobal) {
    const double declinationRad = Declination(dayOfYear);
    const double extraterrestrial =
        DailyExtraterrestrialIrradiation(SunsetHourAngle(latitudeRad, declinationRad), latitudeRad,
                                         declinationRad, ExtraterrestrialNormal(dayOfYear));
    // Written as a negated comparison, so zero, negative and NaN irradiation all return 0 instead
    // of dividing.
    if (!(extraterrestrial > 0.0)) return 0.0;  // polar night: the sun does not rise
    return dailyGlobal / extraterrestrial;
}

double FresnelReflectance(double incidenceRad, double ni, double nt) {
    const double s = std::sin(incidenceRad) * ni / nt;
    // By Snell's law, |s| > 1 means no transmitted ray exists.
    if (s < -1.0 || s > 1.0) return 1.0;  // total reflection
    // Uses the normal-incidence limit ((ni - nt)/(ni + nt))². For example, ni 1.0 and nt 1.526
    // give about 0.0434.
    if (std::fabs(incidenceRad) < kNearNormalIncidence) {
        const double q = (ni - nt) / (ni + nt);
        return q * q;
    }
    const double b = std::asin(s);
    const double perpendicular =
        std::pow(std::sin(b - incidenceRad), 2) / std::pow(std::sin(b + incidenceRad), 2);
    const double parallel =
        std::pow(std::tan(b - incidenceRad), 2) / std::pow(std::tan(b + incidenceRad), 2);
    // Unpolarised light: the result is the mean of the perpendicular and parallel reflectances.
    return 0.5 * (perpendicular + parallel);
}
