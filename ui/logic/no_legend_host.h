#pragma once
// A legend tool host that neither edits nor picks a legend: for the gesture machine where the
// legend tool is not used (qalcli, benchmarks, tests of the other tools).

#include "legends_logic.h"

class TNoLegendHost : public TLegendToolHost {
  public:
    std::optional<TLegend> RunLegendEditor() override { return std::nullopt; }
    int32_t PickLegend(int32_t) override { return 0; }
};
