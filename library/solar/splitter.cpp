/*
 * Splits irradiance on the horizontal into global, diffuse, beam horizontal and beam normal, from
 * global alone or from whichever pair is supplied. SetInputs stores the caller's pointers and runs
 * Check, which rejects unsupported combinations. Compute reads through those pointers on every
 * call and fills the four public outputs. With global alone, the diffuse fraction comes from
 * DiffuseFraction, which also needs extraterrestrial irradiance, air mass and ground reflectance.
 * Every other case closes the balance global = diffuse + beam horizontal directly.
 */
#include <algorithm>
#include <cmath>

#include "sky.h"
#include "sun.h"

namespace {

// Beyond this zenith the sun is too low to split global irradiance: all of it is diffuse.
constexpr double kSplitZenithLimit = 87.5 * kRadiansPerDegree;

double ValueOr0(const double* p) {
    return p != nullptr ? *p : 0.0;
}

}  // namespace

// Zeroes the outputs and unbinds every input, so Check fails with FatalError(0) until SetInputs
// binds them again.
void Splitter::Reset() {
    global = 0;
    diffuse = 0;
    beamNormal = 0;
    beamHorizontal = 0;
    globalIn_ = nullptr;
    diffuseIn_ = nullptr;
    beamNormalIn_ = nullptr;
    beamHorizontalIn_ = nullptr;
    extraterrestrialNormal_ = nullptr;
    zenith_ = nullptr;
    airMass_ = nullptr;
    groundReflectance_ = nullptr;
}

int Splitter::SetInputs(double* globalIn, double* diffuseIn, double* beamNormalIn,
                        double* beamHorizontalIn, double* extraterrestrialNormal, double* zenithRad,
                        double* airMass, double* groundReflectance) {
    globalIn_ = globalIn;
    diffuseIn_ = diffuseIn;
    beamNormalIn_ = beamNormalIn;
    beamHorizontalIn_ = beamHorizontalIn;
    extraterrestrialNormal_ = extraterrestrialNormal;
    zenith_ = zenithRad;
    airMass_ = airMass;
    groundReflectance_ = groundReflectance;
    return Check();
}

int Splitter::Check() {
    const bool hasGlobal = globalIn_ != nullptr;
    const bool hasDiffuse = diffuseIn_ != nullptr;
    const bool hasBeam = beamNormalIn_ != nullptr || beamHorizontalIn_ != nullptr;
    // Global alone is the only case that runs the diffuse-fraction model, and so the only one that
    // needs its three extra inputs.
    const bool globalAlone = hasGlobal && !hasDiffuse && !hasBeam;
    if (zenith_ == nullptr ||
        (globalAlone && (extraterrestrialNormal_ == nullptr || airMass_ == nullptr ||
                         groundReflectance_ == nullptr)))
        return FatalError(0);
    // Without global, both diffuse and one beam form are required.
    if (!hasGlobal && !(hasDiffuse && hasBeam)) return FatalError(1);
    // Global, diffuse and a beam together over-determine the balance.
    if (hasGlobal && hasDiffuse && hasBeam) return FatalError(2);
    // Beam normal and beam horizontal are two forms of one quantity, so only one may be given.
    if (beamNormalIn_ != nullptr && beamHorizontalIn_ != nullptr) return FatalError(3);
    return SolarBase::Check();
}

void Splitter::SetBeamNormalFromHorizontal(double cosZenith) {
    // Tests the zenith against the 89° limit rather than the sign of the cosine. Beyond the limit,
    // beam normal is set to 0 instead of dividing by a cosine near or below 0.
    beamNormal = *zenith_ < kBeamNormalZenithLimit ? beamHorizontal / cosZenith : 0.0;
}

int Splitter::Compute() {
    // Any status other than kReady is returned unchanged, and no output is touched.
    if (status_ != kReady) return status_;
    const double zenith = *zenith_;
    const double c = std::cos(zenith);
    const bool hasGlobal = globalIn_ != nullptr;
    const bool hasDiffuse = diffuseIn_ != nullptr;
    const bool hasBeamNormal = beamNormalIn_ != nullptr;
    const bool hasBeamHorizontal = beamHorizontalIn_ != nullptr;

    if (hasGlobal && !hasDiffuse && !hasBeamNormal && !hasBeamHorizontal) {
        global = *globalIn_;
        // Above 87.5°, or with no positive global, everything counts as diffuse. This also keeps c
        // ≥ cos 87.5° ≈ 0.044 for the divisions below.
        if (zenith > kSplitZenithLimit || global <= 0) {
            diffuse = global;
            beamNormal = 0;
            beamHorizontal = 0;
            return status_;
        }
        // Clearness index from global, extraterrestrial normal and cos z. For example, global 500
        // W/m2, extraterrestrial 1367 W/m2 and z = 60° give kt ≈ 0.732.
        const double kt = global / ValueOr0(extraterrestrialNormal_) / c;
        int convergence = 0;  // the last estimate serves when the iteration did not converge
        const double f = std::clamp(
            DiffuseFraction(convergence, kt, ValueOr0(airMass_), ValueOr0(groundReflectance_)), 0.0,
            1.0);
        diffuse = f * global;
        beamHorizontal = global - diffuse;
        // No 89° test is needed here, since this branch only runs below 87.5°.
        beamNormal = beamHorizontal / c;
        return status_;
    }
    if (hasGlobal && hasDiffuse) {
        global = *globalIn_;
        // Diffuse is capped at global so that beam horizontal never goes negative. For example,
        // global 400 with diffuse 450 gives diffuse 400 and beam 0.
        diffuse = std::min(*diffuseIn_, global);
        beamHorizontal = global - diffuse;
        SetBeamNormalFromHorizontal(c);
        return status_;
    }
    if (hasGlobal && hasBeamHorizontal) {
        global = *globalIn_;
        beamHorizontal = std::min(*beamHorizontalIn_, global);
        diffuse = global - beamHorizontal;
        SetBeamNormalFromHorizontal(c);
        return status_;
    }
    if (hasGlobal && hasBeamNormal) {
        global = *globalIn_;
        const double projected = *beamNormalIn_ * c;
        // If the projected beam exceeds global, beam horizontal takes all of global, diffuse
        // becomes 0 and beam normal is rederived. For example, beam normal 800 at cos z 0.5
        // projects to 400; with global 350 this gives beam horizontal 350 and beam normal 700.
        if (projected <= global) {
            // The supplied beam stands; no division by cos z.
            beamHorizontal = projected;
            beamNormal = *beamNormalIn_;
            diffuse = global - beamHorizontal;
            return status_;
        }
        beamHorizontal = global;
        diffuse = 0;
        SetBeamNormalFromHorizontal(c);
        return status_;
    }
    if (hasDiffuse && hasBeamHorizontal) {
        diffuse = *diffuseIn_;
        beamHorizontal = *beamHorizontalIn_;
        // Without global, the sum defines it, and neither component is capped.
        global = diffuse + beamHorizontal;
        SetBeamNormalFromHorizontal(c);
        return status_;
    }
    if (hasDiffuse && hasBeamNormal) {
        diffuse = *diffuseIn_;
        beamNormal = *beamNormalIn_;
        // The supplied beam normal is kept as is, with no zenith limit.
        beamHorizontal = beamNormal * c;
        global = diffuse + beamHorizontal;
        return status_;
    }
    return DomainError(0x101);
}
