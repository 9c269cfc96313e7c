/*
 * Computes a tracking collector plane's slope, surface azimuth and incidence angle from the sun's
 * position. The zenith and solar azimuth are read through pointers given to SetInputs, so Compute
 * uses their values at the time it is called. Each setter re-runs Check. Parameters are kept in
 * radians in memory and written and read as degrees on one line, in the order slope, azimuth,
 * mode.
 */
#include <istream>
#include <numbers>
#include <ostream>

#include "collector_plane.h"

void Tracker::Reset() {
    slope = 0;
    surfaceAzimuth = 0;
    azimuthDifference = 0;
    incidenceAngle = 0;
    zenith_ = nullptr;
    solarAzimuth_ = nullptr;
    mode_ = kTrackFixed;
    slopeParameter_ = 0;
    azimuthParameter_ = 0;
}

int Tracker::SetInputs(double* zenithRad, double* solarAzimuthRad) {
    zenith_ = zenithRad;
    solarAzimuth_ = solarAzimuthRad;
    return Check();
}

int Tracker::SetParameters(int mode, double slopeRad, double azimuthRad) {
    mode_ = mode;
    slopeParameter_ = slopeRad;
    azimuthParameter_ = azimuthRad;
    return Check();
}

void Tracker::GetParameters(int& mode, double& slopeRad, double& azimuthRad) const {
    mode = mode_;
    slopeRad = slopeParameter_;
    azimuthRad = azimuthParameter_;
}

int Tracker::Check() {
    // Compute dereferences both pointers, so both must be set before anything else is checked.
    if (zenith_ == nullptr || solarAzimuth_ == nullptr) return FatalError(0);
    // The slope must lie in [0, π): 1.57 passes, while 3.1416 is refused and reported with its
    // value.
    if (slopeParameter_ < 0 || slopeParameter_ >= std::numbers::pi)
        return FatalError(1, {slopeParameter_});
    // The azimuth range is closed: both −π and π pass.
    if (azimuthParameter_ < -std::numbers::pi || azimuthParameter_ > std::numbers::pi)
        return FatalError(2, {azimuthParameter_});
    return SolarBase::Check();
}

int Tracker::Compute() {
    // Any status other than kReady is returned as it stands, before the input pointers are
    // dereferenced.
    if (status_ != kReady) return status_;
    TrackSurface(slope, surfaceAzimuth, incidenceAngle, *zenith_, *solarAzimuth_, mode_,
                 slopeParameter_, azimuthParameter_);
    // Taken after TrackSurface so that it uses the surface azimuth just computed. For example, a
    // sun at 0.5 rad and a surface at 0.2 rad give 0.3; the difference is not wrapped into any
    // range.
    azimuthDifference = *solarAzimuth_ - surfaceAzimuth;
    return status_;
}

int Tracker::WriteParameters(std::ostream& out) const {
    return WriteParameterLine(out, slopeParameter_ * kDegreesPerRadian,
                              azimuthParameter_ * kDegreesPerRadian, mode_);
}

int Tracker::ReadParameters(std::istream& in, int) {
    double slopeDegrees = 0, azimuthDegrees = 0;
    in >> slopeDegrees >> azimuthDegrees >> mode_;
    // The read order matches what WriteParameters writes, so a written line reads back into the
    // same radians and mode.
    slopeParameter_ = slopeDegrees * kRadiansPerDegree;
    azimuthParameter_ = azimuthDegrees * kRadiansPerDegree;
    return EndParameterLine(in);
}
