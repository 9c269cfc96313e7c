/*
 * Simulates a run at each studied number of collectors per bank, one size per SimulateNext. Each
 * size is a copy of the run with its count and flow changed, and its season is the monthly
 * output's last row. Sizes with collectors get economics from the stored inputs. The first failure
 * clears every figure and ends the study.
 */
#include "sizing_study.h"

#include <algorithm>
#include <cmath>

#include "frontend_strings.h"
#include "object_type.h"
#include "simulation_bridge.h"
#include "sizing_texts.h"
#include "user_interface.h"

namespace {

// The season's row is the monthly file's last.
const MonthlyResultRow& SeasonRow(const SimulationOutputs& outputs) {
    return outputs.monthly.back();
}

}  // namespace

double SizeFigures::Season(double CResultsSet::*column) const {
    // The column's position in kResultColumns is its position in the season row; a column that is
    // not listed gives 0.
    for (std::size_t c = 0; c < kResultColumns.size(); ++c)
        if (kResultColumns[c].member == column) return season.values[c];
    return 0;
}

// With 2 banks of 2 m2 collectors and a 40 m2 pool, 1.5 × 40 / 4 = 15 per bank, above the 8
// fewest, so 0 to 15 are studied. A run of 2.5 per bank adds 2.5 after 2, which keeps the list
// sorted for indexing by sizes simulated.
std::vector<double> StudiedCollectorsPerBank(const InputFormData& run) {
    const double bankArea = run.numberOfBanks * run.areaPerColl;
    const double reaching = std::ceil(kLargestArrayPerPoolArea * run.poolArea / bankArea);
    const double largest =
        std::min(std::max(reaching, double{kFewestCollectorSizes}), kMostCollectorsPerBank);
    std::vector<double> counts;
    for (double n = 0; n <= largest; ++n) counts.push_back(n);
    if (!std::binary_search(counts.begin(), counts.end(), run.numberOfColl))
        counts.insert(std::upper_bound(counts.begin(), counts.end(), run.numberOfColl),
                      run.numberOfColl);
    return counts;
}

SizingStudy::SizingStudy(const InputFormData& run, std::unique_ptr<CEconomicsSet> inputs,
                         bool newRunEconomics)
    : run_(run),
      inputs_(std::move(inputs)),
      perBank_(StudiedCollectorsPerBank(run)),
      newRunEconomics_(newRunEconomics) {}

std::optional<SizingStudy> SizingStudy::Plan(const InputFormData& run) {
    if (run.collectorId == kNoObjectId) {
        ShowMessage(LoadResString(kStrNoCollectorToSize), MessageKind::Warning);
        return std::nullopt;
    }
    auto inputs = std::make_unique<CEconomicsSet>();
    // SelectById fills inputs from the run's stored economic inputs when there are any; otherwise
    // the flag records that a new run's were used, for the answers' note.
    const bool ownInputs = SelectById(*inputs, kRunIdColumn, run.runNumber);
    if (!ownInputs) SetNewRunEconomicInputs(*inputs);
    return SizingStudy(run, std::move(inputs), !ownInputs);
}

double SizingStudy::NextCollectors() const {
    // The next size is perBank_ at the count already simulated.
    return Finished() ? 0 : perBank_[sizes_.size()] * run_.numberOfBanks;
}

// The run with `perBank` collectors in each bank and the flow per collector kept; without
// collectors, the run without solar.
InputFormData SizingStudy::SizeRun(double perBank) const {
    InputFormData size = run_;
    if (perBank == 0) {
        size.collectorId = kNoObjectId;
        return size;
    }
    // The flow scales with the count, so 10 collectors at 0.5 kg/s studied at 4 give 0.2 kg/s.
    size.numberOfColl = perBank;
    // The run's own count keeps its own flow to the last bit.
    size.totalFlow = run_.totalFlow * (perBank / run_.numberOfColl);
    return size;
}

bool SizingStudy::SimulateNext() {
    if (failed_ || Finished()) return false;
    const double perBank = perBank_[sizes_.size()];
    const InputFormData size = SizeRun(perBank);
    CRunsSet row;
    // The row that is simulated is the same one that gives the economics their run.
    FillRunRow(size, row);
    const std::optional<SimulationOutputs> outputs = SimulateWithoutStoring(row);
    SizeFigures figures;
    figures.collectorsPerBank = perBank;
    figures.banks = size.numberOfBanks;
    figures.collectorArea = perBank * size.numberOfBanks * size.areaPerColl;
    figures.totalFlow = perBank == 0 ? 0 : size.totalFlow;
    figures.ownSize = perBank == run_.numberOfColl;
    if (outputs) {
        figures.season = SeasonRow(*outputs);
        if (perBank > 0) {
            CResultsSet season;
            // The season's values go into a results set, the form RunEconomicData takes, and the
            // economics are computed in SI.
            SetResultValues(figures.season, season);
            const std::optional<EconomicDialogData> data =
                RunEconomicData(row, *inputs_, &season, UnitSystem::SI);
            if (data) figures.economics = ComputedEconomics(*data);
        }
    }
    // Only sizes with collectors need economics; the size without solar fails only when it was not
    // simulated.
    if (!outputs || (perBank > 0 && !figures.economics)) {
        failed_ = true;
        // failed_ is what ends the study: with sizes_ cleared, Finished alone would let
        // SimulateNext start over.
        sizes_.clear();
        return false;
    }
    sizes_.push_back(std::move(figures));
    return true;
}

std::optional<SizingStudy> RunSizingStudy(const InputFormData& run) {
    std::optional<SizingStudy> study = SizingStudy::Plan(run);
    while (study && !study->Finished())
        if (!study->SimulateNext()) return std::nullopt;
    return study;
}
