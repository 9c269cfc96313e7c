/*
 * Turns a ZefirContents year into the bytes of a ZEFIR file, and reads such a file back whole. The
 * writer fills a zeroed header array, then one reused record array per day, and gives up on the
 * first value that does not fit its field. The readers check that the path is a regular file of
 * exactly the header plus 365 records, then drive ZEFIRFileReader through its day and hour
 * pointers, one Compute per hour.
 */
#include "zefir_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

#include "helpers.h"
#include "physical_constants.h"
#include "weather.h"

namespace {

// The header's fixed bytes: a leading number, two code characters, a closing number.
constexpr int kLeadingNumber = 1;
constexpr std::string_view kCode = "QC";
constexpr int kClosingNumber = -5;
// Where the header's fields start.
constexpr std::size_t kNameOffset = 2;
constexpr std::size_t kCodeOffset = 102;
constexpr std::size_t kLatitudeOffset = 104;
constexpr std::size_t kLongitudeOffset = 112;
constexpr std::size_t kClosingOffset = 124;

// The header and a day's record are built in arrays of their fixed sizes, so that every write
// into them has bounds the compiler can see.
using Header = std::array<char, ZEFIRFileReader::kHeaderSize>;
using Record = std::array<char, ZEFIRFileReader::kRecordSize>;

bool FitsInt16(long v) {
    return v >= INT16_MIN && v <= INT16_MAX;
}

// Two's complement, low byte first: 300 is 0x012C and is stored as 2C then 01.
void PutInt16(std::span<char> bytes, std::size_t offset, int value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes[offset] = static_cast<char>(v & 0xFF);
    bytes[offset + 1] = static_cast<char>(v >> 8);
}

// `value` rounded to `unit`, as a 16-bit field at `offset`; false when it does not fit.
bool PutScaled(std::span<char> bytes, std::size_t offset, double value, double unitsPerValue) {
    const double scaled = std::round(value * unitsPerValue);
    // NaN or infinity after scaling fails, as does anything outside -32768..32767: a humidity
    // ratio of 0.04 scales to 40000 and is refused, while 0.0125 scales to 12500 and fits.
    if (!std::isfinite(scaled) || !FitsInt16(static_cast<long>(scaled))) return false;
    PutInt16(bytes, offset, static_cast<int>(scaled));
    return true;
}

// "<letter> <degrees> <minutes> " of |value| in whole minutes, filling `field`.
bool PutDegreesMinutes(std::span<char> field, double value, char positive, char negative) {
    if (!std::isfinite(value)) return false;
    // Rounding to whole minutes comes before the split, so 45.9999 degrees is 2760 minutes and
    // prints as 46 00, never 45 60.
    const long minutes = std::lround(std::fabs(value) * 60.0);
    char text[32];
    // The text is letter, blank, degrees, blank, two minute digits and blank, so the degrees get
    // the field's width less 6. That is 2 columns in the 8-byte latitude field and 6 in the
    // 12-byte longitude field; 45.5 north writes "N 45 30 ".
    const int numbersWidth = static_cast<int>(field.size()) - 3;
    const int n =
        std::snprintf(text, sizeof text, "%c %*ld %02ld ", value < 0 ? negative : positive,
                      numbersWidth - 3, minutes / 60, minutes % 60);
    // Degrees wider than their columns make a longer text, which fails here instead of spilling
    // into the next field.
    if (n != static_cast<int>(field.size())) return false;
    std::copy_n(text, field.size(), field.begin());
    return true;
}

}  // namespace

std::optional<std::string> ZefirFileBytes(const ZefirContents& contents) {
    const std::string& name = contents.stationName;
    if (name.size() > ZEFIRFileReader::kStationNameLength || name.find('\0') != std::string::npos)
        return std::nullopt;
    Header header{};
    PutInt16(header, 0, kLeadingNumber);
    std::copy(name.begin(), name.end(), header.begin() + kNameOffset);
    std::copy(kCode.begin(), kCode.end(), header.begin() + kCodeOffset);
    const std::span<char> fields(header);
    if (!PutDegreesMinutes(fields.subspan(kLatitudeOffset, kLongitudeOffset - kLatitudeOffset),
                           contents.latitude, 'N', 'S') ||
        !PutDegreesMinutes(fields.subspan(kLongitudeOffset, kClosingOffset - kLongitudeOffset),
                           contents.longitude, 'W', 'E'))
        return std::nullopt;
    PutInt16(header, kClosingOffset, kClosingNumber);
    std::string bytes(header.begin(), header.end());

    // One record serves every day, because the reflectance and 24 hours of 8 bytes rewrite all of
    // it.
    Record record{};
    for (const ZefirDay& day : contents.days) {
        if (!PutScaled(record, 0, day.groundReflectance, 10)) return std::nullopt;
        for (std::size_t h = 0; h < day.hours.size(); ++h) {
            const ZefirHour& hour = day.hours[h];
            // The four fields are in the order ReadRecord reads them: temperature, humidity ratio,
            // wind, irradiation. Hour index 23 starts at byte 186.
            const std::size_t at = 2 + 8 * h;
            if (!PutScaled(record, at, hour.airTemperature, 10) ||
                !PutScaled(record, at + 2, hour.humidityRatio, 1e6) ||
                !PutScaled(record, at + 4, hour.windSpeed, 10) ||
                !PutScaled(record, at + 6, hour.irradiation, 1))
                return std::nullopt;
        }
        bytes.append(record.begin(), record.end());
    }
    return bytes;
}

std::optional<ZefirStation> ReadWholeZefirStation(const std::string& path) {
    constexpr std::uintmax_t kWholeSize =
        ZEFIRFileReader::kHeaderSize + kDaysPerYear * ZEFIRFileReader::kRecordSize;
    std::error_code error;
    // The error_code overloads report failure instead of throwing; a failed file_size returns the
    // largest uintmax_t, which never matches the whole size.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) != kWholeSize || error)
        return std::nullopt;
    // The reader keeps pointers to these two ints.
    int day = 1;
    int hour = 1;
    ZEFIRFileReader reader(&day, &hour, path.c_str());
    if (reader.Open() != kOk) return std::nullopt;
    return ZefirStation{reader.GetStationName(), reader.GetLatitude(), reader.GetLongitude()};
}

std::optional<ZefirContents> ReadWholeZefirFile(const std::string& path) {
    const std::optional<ZefirStation> station = ReadWholeZefirStation(path);
    if (!station) return std::nullopt;
    int day = 1;
    int hour = 1;
    ZEFIRFileReader reader(&day, &hour, path.c_str());
    ZefirContents contents{station->name, station->latitude, station->longitude,
                           std::vector<ZefirDay>(kDaysPerYear)};
    // Assigning day and hour changes the reader's inputs through its pointers, and Compute reads a
    // new record only when the day changes.
    for (day = 1; day <= kDaysPerYear; ++day) {
        ZefirDay& values = contents.days[static_cast<std::size_t>(day - 1)];
        for (hour = 1; hour <= 24; ++hour) {
            if (reader.Compute() != kOk) return std::nullopt;
            values.groundReflectance = reader.groundReflectance;
            values.hours[static_cast<std::size_t>(hour - 1)] = {
                reader.airTemperature, reader.humidityRatio, reader.windSpeed,
                reader.globalIrradiance * kSecondsPerHour / 1000};
        }
    }
    return contents;
}
