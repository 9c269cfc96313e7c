/*
 * Implements the Sun component. SetInputs binds the day and hour pointers, and SetParameters
 * (which runs Check) or ReadParameters set latitude, time basis and longitudes. Compute validates
 * day and hour, and refreshes the per-day values only when the day changes. It then shifts clock
 * time to solar time if clockTime_ is non-zero, and writes zenith, azimuth, air mass and
 * extraterrestrial normal irradiance. Parameters are held in radians but written and read in
 * degrees.
 */
#include <istream>
#include <numbers>
#include <ostream>

#include "helpers.h"
#include "physical_constants.h"
#include "sun.h"

void Sun::Reset() {
    zenith = 0;
    azimuth = 0;
    airMass = 0;
    extraterrestrialNormal = 0;
    day_ = nullptr;
    hour_ = nullptr;
    latitude_ = 0;
    // The hour input defaults to clock time. cachedDay_ 0 marks nothing cached, since valid days
    // start at 1.
    clockTime_ = 1;
    siteLongitude_ = 0;
    standardMeridian_ = 0;
    cachedDay_ = 0;
    cachedDeclination_ = SineCosine();
    cachedExtraterrestrialNormal_ = 0;
    cachedEquationOfTime_ = 0;
    cachedLatitude_ = SineCosine();
}

int Sun::SetInputs(int* day, double* hour) {
    day_ = day;
    hour_ = hour;
    return Check();
}

int Sun::SetParameters(double latitudeRad, int clockTime, double siteLongitudeRad,
                       double standardMeridianRad) {
    latitude_ = latitudeRad;
    clockTime_ = clockTime;
    siteLongitude_ = siteLongitudeRad;
    standardMeridian_ = standardMeridianRad;
    // Invalidates the per-day cache, because the equation of time and the latitude's sine and
    // cosine depend on these parameters.
    cachedDay_ = 0;
    return Check();
}

void Sun::GetParameters(double& latitudeRad, int& clockTime, double& siteLongitudeRad,
                        double& standardMeridianRad) const {
    latitudeRad = latitude_;
    clockTime = clockTime_;
    siteLongitudeRad = siteLongitude_;
    standardMeridianRad = standardMeridian_;
}

int Sun::Check() {
    if (day_ == nullptr || hour_ == nullptr) return FatalError(0);
    // Latitude must lie within ±π/2 and both longitudes within ±π, all in radians.
    if (latitude_ < -std::numbers::pi / 2 || latitude_ > std::numbers::pi / 2)
        return FatalError(1, {latitude_});
    if (siteLongitude_ < -std::numbers::pi || siteLongitude_ > std::numbers::pi)
        return FatalError(2, {siteLongitude_});
    if (standardMeridian_ < -std::numbers::pi || standardMeridian_ > std::numbers::pi)
        return FatalError(3, {standardMeridian_});
    return SolarBase::Check();
}

int Sun::Compute() {
    if (status_ != kReady) return status_;
    const int day = *day_;
    const double hour = *hour_;
    if (day < 1 || day > kDaysPerYear) return DomainError(0x101, {day});
    // Only the raw hour is range-checked; the clock-time shift below may move the solar hour
    // outside 0..24.
    if (hour < 0 || hour > kHoursPerDay) return DomainError(0x102, {hour});

    // The latitude's sine and cosine are refreshed together with the day. This stays consistent
    // because every parameter change resets cachedDay_.
    if (day != cachedDay_) {
        cachedDay_ = day;
        cachedDeclination_ = SineCosine(Declination(day));
        cachedExtraterrestrialNormal_ = ExtraterrestrialNormal(day);
        cachedEquationOfTime_ = EquationOfTime(day, siteLongitude_, standardMeridian_);
        cachedLatitude_ = SineCosine(latitude_);
    }
    double solarHour = hour;
    // The equation of time is in minutes. For example, -10 minutes at clock hour 12 gives solar
    // hour 11.833, an hour angle of -2.5°.
    if (clockTime_ != 0) solarHour += cachedEquationOfTime_ / kMinutesPerHour;

    SolarZenithAzimuth(zenith, azimuth, cachedDeclination_, HourAngle(solarHour), cachedLatitude_);
    extraterrestrialNormal = cachedExtraterrestrialNormal_;
    airMass = AirMass(zenith);
    return status_;
}

int Sun::WriteParameters(std::ostream& out) const {
    return WriteParameterLine(out, latitude_ * kDegreesPerRadian, clockTime_,
                              siteLongitude_ * kDegreesPerRadian,
                              standardMeridian_ * kDegreesPerRadian);
}

int Sun::ReadParameters(std::istream& in, int) {
    double latitude = 0, siteLongitude = 0, standardMeridian = 0;
    in >> latitude >> clockTime_ >> siteLongitude >> standardMeridian;
    latitude_ = latitude * kRadiansPerDegree;
    siteLongitude_ = siteLongitude * kRadiansPerDegree;
    standardMeridian_ = standardMeridian * kRadiansPerDegree;
    // Same cache invalidation as SetParameters. The version argument is ignored, and the field
    // order matches WriteParameters.
    cachedDay_ = 0;
    return EndParameterLine(in);
}
