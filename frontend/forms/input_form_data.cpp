/*
 * Holds the input form's run apart from its windows: it moves values between a Runs row and
 * InputFormData, loads, saves and stores new runs, builds the object and city lists, and reads and
 * checks the number boxes. TransferRun is the single pairing of columns and members, used both to
 * read a row into the form and to write the form into a row. Loading and storing rely on
 * g_nCurrentRunId and g_nRunCreationMode, which SaveRunForm and StoreNewRunOfForm may change. A
 * static table of rules per number box drives display, unit conversion, parsing and the range
 * check, all against SI values held in InputFormData.
 */
#include "input_form_data.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "calendar.h"
#include "database_maintenance.h"
#include "display_units.h"
#include "frontend_globals.h"
#include "frontend_strings.h"
#include "number_entry.h"
#include "number_text.h"
#include "record_sets.h"
#include "record_transfer.h"
#include "run_economics.h"
#include "user_interface.h"
#include "window_texts.h"

namespace {

// All twelve month bits set (2^12 - 1), so heater and blanket are used every month.
constexpr int kAllMonths = 4095;
// A day from which a month change moves to the new month's last day.
constexpr int kLastDayRuleStart = 27;

// The Runs columns and the form's members that hold them: the one place that pairs them. The
// run number is the table's key, which the database gives: it is only read.
void TransferRun(CRunsSet& run, InputFormData& data, bool toSet) {
    // When writing, the key is never set here; FillRunRow assigns m_RunId itself.
    if (!toSet) data.runNumber = run.m_RunId;
    Transfer(run.m_TStamp, data.time, toSet);
    Transfer(run.m_Comments, data.comments, toSet);
    Transfer(run.m_ClientId, data.clientId, toSet);
    Transfer(run.m_InstallerId, data.installerId, toSet);
    Transfer(run.m_PoolUseId, data.poolUseId, toSet);
    Transfer(run.m_CollectorId, data.collectorId, toSet);
    Transfer(run.m_HeaterId, data.heaterId, toSet);
    Transfer(run.m_BlanketId, data.blanketId, toSet);
    Transfer(run.m_DoubleRun, data.doubleRun, toSet);
    // Units go through the set's own accessors rather than a plain Transfer.
    if (toSet)
        run.SetUnits(data.units);
    else
        data.units = run.Units();
    Transfer(run.m_PoolType, data.poolType, toSet);
    Transfer(run.m_City, data.city, toSet);
    Transfer(run.m_OpensMonth, data.opensMonth, toSet);
    Transfer(run.m_OpensDay, data.opensDay, toSet);
    Transfer(run.m_ClosesMonth, data.closesMonth, toSet);
    Transfer(run.m_ClosesDay, data.closesDay, toSet);
    Transfer(run.m_PoolArea, data.poolArea, toSet);
    Transfer(run.m_Shading, data.shading, toSet);
    Transfer(run.m_NumberOfColl, data.numberOfColl, toSet);
    Transfer(run.m_AreaPerColl, data.areaPerColl, toSet);
    Transfer(run.m_NumberOfBanks, data.numberOfBanks, toSet);
    Transfer(run.m_Slope, data.slope, toSet);
    Transfer(run.m_Orientation, data.orientation, toSet);
    Transfer(run.m_TotalFlow, data.totalFlow, toSet);
    Transfer(run.m_HeaterMonthlyUse, data.heaterMonths, toSet);
    Transfer(run.m_BlanketMonthlyUse, data.blanketMonths, toSet);
}

// Whether storing `data` would give the row the values `stored` holds, its saved time aside.
bool StoresNothingNew(InputFormData data, const InputFormData& stored) {
    // `data` is a copy, so overwriting its time and number leaves the caller's values alone; the
    // defaulted == then compares every other member, doubles exactly.
    data.time = stored.time;
    data.runNumber = stored.runNumber;
    return data == stored;
}

}  // namespace

InputFormData NewRunForm() {
    InputFormData data;
    data.units = g_nUnits;
    // The creation time; SaveRunForm stamps the time again when it writes.
    data.time = std::time(nullptr);
    data.heaterMonths = data.blanketMonths = kAllMonths;
    return data;
}

std::optional<InputFormData> StoredRunForm(int runId) {
    CRunsSet run;
    // A missing row shows its message and yields nothing, which callers treat as a failed load.
    if (!SelectById(run, kRunIdColumn, runId)) {
        ShowMessage(FormatResString(kStrRunNotFound, runId));
        return std::nullopt;
    }
    InputFormData data;
    TransferRun(run, data, false);
    return data;
}

std::optional<InputFormData> LoadRunForm() {
    if (g_nCurrentRunId == -1) return NewRunForm();
    std::optional<InputFormData> data = StoredRunForm(g_nCurrentRunId);
    if (!data) return data;
    // Also the model of a copy, whose economics the copy then takes.
    RestoreMissingEconomics(g_nCurrentRunId);
    // New or Copy: the form holds an unsaved run, which StoreNewRunOfForm later writes as a new
    // row.
    if (g_nRunCreationMode != RunCreationMode::Existing) data->runNumber = -1;
    return data;
}

void FillRunRow(const InputFormData& data, CRunsSet& run) {
    // TransferRun takes a non-const form, so the const input is copied first.
    InputFormData values = data;
    TransferRun(run, values, true);
    // Set after TransferRun because it never writes the key.
    run.m_RunId = data.runNumber;
}

bool SaveRunForm(InputFormData& data, bool isNew, SQLite::Database* connection) {
    CRunsSet run;
    if (isNew) {
        run.m_strFilter = "0";
        run.Open(connection);
        run.AddNew();
    } else {
        if (!SelectById(run, kRunIdColumn, g_nCurrentRunId, connection)) {
            ShowMessage(FormatResString(kStrRunNotFound, g_nCurrentRunId));
            return false;
        }
        // A run saved as it stands is not written: it keeps its saved time, and the database
        // stays as it was.
        InputFormData stored;
        TransferRun(run, stored, false);
        // Unchanged run: no Edit or Update, so the row keeps its time; `data` takes the stored
        // time and the current number.
        if (StoresNothingNew(data, stored)) {
            data.time = stored.time;
            data.runNumber = g_nCurrentRunId;
            return true;
        }
        run.Edit();
    }
    // Stamped before the transfer so the row carries the time of this save.
    data.time = std::time(nullptr);
    TransferRun(run, data, true);
    run.Update();
    // Only a wizard or runs-manager run becomes current; its Id is the row just added.
    if (isNew && g_nRunCreationMode != RunCreationMode::Existing)
        g_nCurrentRunId = static_cast<int>(run.GetLastAddedId());
    data.runNumber = g_nCurrentRunId;
    return true;
}

bool StoreNewRunOfForm(InputFormData& data) {
    if (g_nRunCreationMode == RunCreationMode::Existing) return true;
    // Captured before SaveRunForm replaces g_nCurrentRunId; New mode passes -1, so CreateEconomics
    // has no model.
    const int modelRun = g_nRunCreationMode == RunCreationMode::Copy ? g_nCurrentRunId : -1;
    try {
        // The run and its economics in one transaction: a kill or a failure between them leaves
        // neither.
        SQLite::Database connection = ConnectDatabase();
        SQLite::Transaction transaction(connection);
        // Returning here destroys the transaction uncommitted, which SQLiteCpp rolls back.
        if (!SaveRunForm(data, true, &connection)) return false;
        CreateEconomics(modelRun, connection);
        transaction.commit();
    } catch (...) {
        // SaveRunForm may already have made the new row current; the rolled-back row must not stay
        // current.
        g_nCurrentRunId = modelRun;
        data.runNumber = -1;
        throw;
    }
    return true;
}

void DiscardRunOfForm() {
    // Only a run this form created (New or Copy, already stored) is deleted.
    if (g_nRunCreationMode == RunCreationMode::Existing || g_nCurrentRunId == -1) return;
    // A deletion that fails has shown its message and left the run whole, with its economics:
    // a stored run like any other, which the runs manager can remove.
    static_cast<void>(DeleteRun(g_nCurrentRunId));
}

namespace {

// Per object type: the not-found message, the list's label and the member holding the chosen Id.
struct ObjectListInfo {
    int missingMessage;
    int label;
    int InputFormData::*chosen;
};

// Row i serves the type whose Index is i, so the rows follow the order Index gives the types.
const ObjectListInfo& Info(ObjectType list) {
    static const std::array<ObjectListInfo, kObjectTypeCount> kInfo = {{
        {kStrClientNotFound, kStrLabelCustomer, &InputFormData::clientId},
        {kStrInstallerNotFound, kStrLabelInstaller, &InputFormData::installerId},
        {kStrPoolUseNotFound, kStrLabelUseConditions, &InputFormData::poolUseId},
        {kStrCollectorNotFound, kStrLabelCollectors, &InputFormData::collectorId},
        {kStrHeaterNotFound, kStrLabelHeater, &InputFormData::heaterId},
        {kStrBlanketNotFound, kStrLabelBlanket, &InputFormData::blanketId},
    }};
    return kInfo[Index(list)];
}

// Any object table through the columns every object table has.
class ActiveObjectsSet : public CTidewarmSet {
  public:
    explicit ActiveObjectsSet(ObjectType type) : CTidewarmSet(type) {}
    // Only active rows, in Id order, so list positions are stable between reads.
    std::string GetDefaultSQL() const override {
        const std::string id = Bracketed(ObjectIdColumn(Type()));
        return "SELECT " + id + ", [Name], [Editable], [Active] FROM " +
               Bracketed(ObjectTable(Type())) + " WHERE [Active] = 1 ORDER BY " + id;
    }

  protected:
    // The four columns bound in the order the SELECT names them.
    void DoFieldExchange(RecordFields& fields) override {
        fields.Long(ObjectIdColumn(Type()), m_Id);
        fields.Text("Name", m_Name);
        fields.Byte("Editable", m_Editable);
        fields.Byte("Active", m_Active);
    }
};

}  // namespace

// `names` and `ids` stay parallel: entry i of each is the same row.
ChoiceList ReadChoiceList(ObjectType list) {
    ChoiceList choices;
    ActiveObjectsSet objects(list);
    for (objects.Open(); !objects.IsEOF(); objects.MoveNext()) {
        choices.names.push_back(objects.m_Name);
        choices.ids.push_back(objects.m_Id);
    }
    return choices;
}

int PositionOfId(const ChoiceList& list, int id) {
    const auto found = std::find(list.ids.begin(), list.ids.end(), id);
    // The first match's position; ids are table keys, so there is at most one.
    return found == list.ids.end() ? -1 : static_cast<int>(found - list.ids.begin());
}

std::string MissingObjectMessage(ObjectType list, int id) {
    return FormatResString(Info(list).missingMessage, id);
}

std::string ObjectListLabel(ObjectType list) {
    return LoadResString(Info(list).label);
}

// A reference, so callers can set the chosen Id as well as read it.
int& ChosenId(InputFormData& data, ObjectType list) {
    return data.*Info(list).chosen;
}

namespace {

bool HasWeather(const std::string& city) {
    // Exact, case-sensitive match against the cities whose weather was found.
    return std::find(g_CityNames.begin(), g_CityNames.end(), city) != g_CityNames.end();
}

}  // namespace

std::optional<Problem> MissingChoiceProblem(const InputFormData& data) {
    // The first list with no choice (Id 0 or below) is named, in kObjectTypes order.
    for (ObjectType list : kObjectTypes) {
        if (data.*Info(list).chosen <= 0)
            return Problem{FormatResString(kStrChooseFromList, ObjectListLabel(list))};
    }
    // A listed city passes; an empty one passes only when no city is offered at all.
    if (HasWeather(data.city) || (data.city.empty() && g_CityNames.empty())) return std::nullopt;
    if (data.city.empty())
        return Problem{FormatResString(kStrChooseFromList, LoadResString(kStrLabelCity))};
    return Problem{FormatResString(kStrCityWithoutWeather, data.city)};
}

double ShownShading(const InputFormData& data) {
    // An indoor pool always shows 100, whatever shading is stored.
    return data.poolType == PoolType::PublicIndoor ? 100 : data.shading;
}

double ShadingForNewPoolType(PoolType poolType) {
    return poolType == PoolType::PublicIndoor ? 100 : 0;
}

int DayAfterMonthChange(int day, int month) {
    if (day < 1) return 0;
    const int last = DaysInMonthNoLeap(month);
    // Example: day 15 into February stays 15; day 30 into February gives 28; day 27 into April
    // gives 30, since 27 is not below kLastDayRuleStart.
    return day < kLastDayRuleStart && day <= last ? day : last;
}

int DaysListed(int month) {
    constexpr int kLongestMonth = 31;
    const int days = DaysInMonthNoLeap(month);
    // A month with no days, such as 0 for none chosen, still lists 31 days.
    return days > 0 ? days : kLongestMonth;
}

int MonthAtOpen(int month) {
    return DaysInMonthNoLeap(month) > 0 ? month : 0;
}

int DayAtOpen(int day, int month) {
    return day >= 1 && day <= DaysListed(month) ? day : 0;
}

namespace {

int InitialPosition(ObjectType list, const ChoiceList& choices, const InputFormData& data) {
    // An empty list has no entry to show; OpenFormChoices then stores Id 0.
    if (choices.ids.empty()) return -1;
    // An opened or copied run shows its stored object; a missing one falls back to entry 0 after
    // the message.
    if (g_nCurrentRunId != -1) {
        const int id = data.*Info(list).chosen;
        const int position = PositionOfId(choices, id);
        if (position >= 0) return position;
        ShowMessage(MissingObjectMessage(list, id));
        return 0;
    }
    // A contact the wizard has just added is the last of its list.
    const bool justAdded = (list == ObjectType::Client && g_bNewClient == 1) ||
                           (list == ObjectType::Installer && g_bNewInstaller == 1);
    return justAdded ? static_cast<int>(choices.ids.size()) - 1 : 0;
}

}  // namespace

FormChoices OpenFormChoices(InputFormData& data) {
    FormChoices choices;
    for (ObjectType list : kObjectTypes) {
        const std::size_t index = Index(list);
        choices.lists[index] = ReadChoiceList(list);
        const int position = InitialPosition(list, choices.lists[index], data);
        choices.positions[index] = position;
        // The chosen Id is written back, so a new run is stored with real objects, or 0 that
        // MissingChoiceProblem reports.
        data.*Info(list).chosen =
            position < 0 ? 0 : choices.lists[index].ids[static_cast<std::size_t>(position)];
    }
    choices.cities = g_CityNames;
    // A sorted copy; g_CityNames keeps its own order.
    std::sort(choices.cities.begin(), choices.cities.end());
    if (g_nRunCreationMode == RunCreationMode::New) {
        // cityPosition stays at its default 0, the first sorted city, or no city when none is
        // offered.
        data.city = choices.cities.empty() ? "" : choices.cities.front();
        return choices;
    }
    const auto found = std::find(choices.cities.begin(), choices.cities.end(), data.city);
    if (found != choices.cities.end()) {
        choices.cityPosition = static_cast<int>(found - choices.cities.begin());
    } else {
        // Another city would simulate another place under the run's name: the run keeps its
        // own until the user chooses one.
        ShowMessage(FormatResString(kStrNoWeatherForCity, data.city));
        // data.city is kept unchanged, so MissingChoiceProblem blocks saving until another city is
        // chosen.
        choices.cityPosition = -1;
    }
    return choices;
}

namespace {

// One number box: its member, SI range, decimals per unit system, the two conversion factors and
// unit labels.
struct InputFieldRule {
    double InputFormData::*member;  // null: the number of banks
    double minimum, maximum;        // SI
    int siDecimals;
    int ipDecimals;  // kShortest also for a box without units
    double toIP, fromIP;
    int siUnit, ipUnit;  // 0 for a box without units
};

// Rows follow the InputField order; plain boxes use factor 1 and unit 0, so they never convert.
const std::array<InputFieldRule, kInputFieldCount> kRules = {{
    {&InputFormData::shading, 0, 100, kShortest, kShortest, 1, 1, 0, 0},
    {&InputFormData::numberOfColl, 1, kMostCollectorsPerBank, kShortest, kShortest, 1, 1, 0, 0},
    {nullptr, 1, 100, kShortest, kShortest, 1, 1, 0, 0},
    {&InputFormData::slope, 0, 90, kShortest, kShortest, 1, 1, 0, 0},
    {&InputFormData::areaPerColl, 0.1, 100, 2, 1, kSquareMetresToSquareFeet,
     kSquareFeetToSquareMetres, kStrUnitSquareMetres, kStrUnitSquareFeet},
    {&InputFormData::totalFlow, 0.001, 10000, 2, 1, kKilogramsPerSecondToUsGpm,
     kUsGpmToKilogramsPerSecond, kStrUnitKilogramsPerSecond, kStrUnitUsGpm},
    {&InputFormData::poolArea, 5, 10000, 2, 1, kSquareMetresToSquareFeet, kSquareFeetToSquareMetres,
     kStrUnitSquareMetres, kStrUnitSquareFeet},
}};

const InputFieldRule& Rule(InputField field) {
    return kRules[static_cast<std::size_t>(field)];
}

bool ShownInIP(const InputFieldRule& rule, const InputFormData& data) {
    // Only boxes with units convert; plain boxes show the same number in both systems.
    return rule.siUnit != 0 && data.units == UnitSystem::IP;
}

int Decimals(const InputFieldRule& rule, const InputFormData& data) {
    return ShownInIP(rule, data) ? rule.ipDecimals : rule.siDecimals;
}

double Value(const InputFieldRule& rule, const InputFormData& data) {
    // The bank count is an int member, read here as a double.
    return rule.member == nullptr ? data.numberOfBanks : data.*rule.member;
}

void SetValue(const InputFieldRule& rule, double value, InputFormData& data) {
    if (rule.member == nullptr)
        data.numberOfBanks = static_cast<int>(value);
    else
        data.*rule.member = value;
}

// A bound in the units shown, rounded to the box's decimals towards the inside of the range.
double ShownBound(const InputFieldRule& rule, const InputFormData& data, double bound, bool lower) {
    const double shown = ShownInIP(rule, data) ? bound * rule.toIP : bound;
    const int decimals = Decimals(rule, data);
    if (decimals == kShortest) return shown;
    const double scale = std::pow(10.0, decimals);
    // The margin keeps a bound that is already round (5 m2 as 500 hundredths) where it is.
    constexpr double kRoundOff = 1e-9;
    // Example: totalFlow's 0.001 kg/s at 2 SI decimals is 0.1 hundredths, raised to 1, giving
    // 0.01; the upper 10000 stays 10000.
    return (lower ? std::ceil(shown * scale - kRoundOff) : std::floor(shown * scale + kRoundOff)) /
           scale;
}

// The number a box's text spells, as the member takes it; nothing when it spells none.
std::optional<double> TypedValue(const InputFieldRule& rule, const std::string& text,
                                 const InputFormData& data, std::optional<std::string>* problem) {
    // Text that spells no finite number gives the enter-a-number message.
    const std::optional<double> shown = FiniteNumberFromText(text);
    if (!shown) {
        if (problem) *problem = LoadResString(kStrEnterNumber);
        return std::nullopt;
    }
    if (rule.member == nullptr) {
        // Example: 2.5 banks gives the enter-a-whole-number message.
        if (*shown != std::floor(*shown)) {
            if (problem) *problem = LoadResString(kStrEnterInteger);
            return std::nullopt;
        }
        // A number of banks far out of range stays out of range without overflowing an int.
        return std::clamp(*shown, rule.minimum - 1, rule.maximum + 1);
    }
    // Typed IP values are converted back so that `data` always holds SI.
    return ShownInIP(rule, data) ? *shown * rule.fromIP : *shown;
}

}  // namespace

std::string InputFieldText(InputField field, const InputFormData& data) {
    const InputFieldRule& rule = Rule(field);
    // The Shading box shows ShownShading, so an indoor pool reads 100 while its stored shading may
    // differ.
    const double value = field == InputField::Shading ? ShownShading(data) : Value(rule, data);
    const double shown = ShownInIP(rule, data) ? value * rule.toIP : value;
    return NumberText(shown, {Decimals(rule, data)});
}

std::string InputFieldUnit(InputField field, UnitSystem units) {
    const InputFieldRule& rule = Rule(field);
    if (rule.siUnit == 0) return "";
    return LoadResString(units == UnitSystem::IP ? rule.ipUnit : rule.siUnit);
}

void ReadEditedField(InputField field, const std::string& text, InputFieldFlags& changed,
                     InputFormData& data) {
    const auto index = static_cast<std::size_t>(field);
    // A box's text is rounded to its decimals, so reading an untouched box would replace the
    // stored value by its rounded form.
    if (!changed[index]) return;
    const InputFieldRule& rule = Rule(field);
    // On bad text the flag stays set, so ReadAndCheckFields reads the box again and names the
    // problem.
    if (const std::optional<double> value = TypedValue(rule, text, data, nullptr)) {
        SetValue(rule, *value, data);
        changed[index] = false;
    }
}

std::optional<FieldProblem> ReadAndCheckFields(const InputFieldTexts& texts,
                                               InputFieldFlags& changed, InputFormData& data) {
    // Boxes earlier than a failing one have already been written into `data` and cleared.
    for (int i = 0; i < kInputFieldCount; ++i) {
        const auto field = static_cast<InputField>(i);
        const auto index = static_cast<std::size_t>(i);
        const InputFieldRule& rule = Rule(field);
        if (changed[index]) {
            std::optional<std::string> problem;
            const std::optional<double> value = TypedValue(rule, texts[index], data, &problem);
            // TypedValue fills `problem` on every path that returns nothing.
            if (!value) return FieldProblem{field, *problem};
            SetValue(rule, *value, data);
            changed[index] = false;
        }
        // Untouched boxes are range-checked too, through their stored values.
        const double value = Value(rule, data);
        // Written as a negated range so that a NaN value also fails.
        if (!(value >= rule.minimum && value <= rule.maximum))
            return FieldProblem{
                field, FormatResString(kStrValueBetween, ShownBound(rule, data, rule.minimum, true),
                                       ShownBound(rule, data, rule.maximum, false))};
    }
    return std::nullopt;
}
