/*
 * Times sorting, searching and removing on a 100,000-row synthetic list through ListCommands.
 * BenchList wires the model, the work state and the do-nothing dialogs, yield and player into one
 * ListContext. Its members are built in declaration order, so commands must come last.
 */
#include "BenchFakes.h"
#include "BenchTiming.h"
#include "ListBenchmarks.h"
#include "SyntheticList.h"

#include "list/ListCommands.h"

#include <cstdio>
#include <cstdlib>

namespace merovin::bench {

namespace {

constexpr int Rows = 100000;
constexpr int Rounds = 5;

struct BenchList {
    ListModel model;
    WorkState work;
    CancellingDialogs dialogs;
    NoYield yield;
    IdlePlayer player{work};
    ListCommands commands{ListContext{model, work, dialogs, yield, player}, "/"};
};

// What removing every odd row from the end leaves: the even rows, in order, found by key.
bool onlyEvenRowsLeft(const ListModel& model) {
    if (model.count() != Rows / 2) {
        return false;
    }
    for (int k = 1; k <= model.count(); ++k) {
        const std::string& key = model.row(k).key();
        std::string ending = "_";
        ending += std::to_string(2 * k);
        ending += ".mid";
        if (!key.ends_with(ending) || model.findRow(key) != k) {
            return false;
        }
    }
    return true;
}

} // namespace

// The slowest column is the figure: every column must sort within the goal.
void benchSort100k() {
    BenchList list;
    fillSyntheticRows(list.model, Rows);
    double worst = 0;
    // Each column is clicked Rounds times on the same list, so later rounds start from that
    // column's earlier order.
    for (const char* key : {"file", "path", "title", "notdefined", "filesize", "attr"}) {
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            times.push_back(secondsOf([&] { list.commands.sort.MusicTable_ColumnClick(columnIndexOf(key)); }));
        }
        worst = std::max(worst, median(times));
    }
    report("list.sort100k", worst, "s", "< 0.3");
}

void benchSearch100k() {
    BenchList list;
    fillSyntheticRows(list.model, Rows);
    // Text that matches no row makes every search pass over all 100,000 rows.
    list.commands.search.text = "nowhere to be found";
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        times.push_back(secondsOf([&] { list.commands.search.SearchDown_Click(); }));
    }
    std::printf("list.search100k first search (folds every row once): %.4f s\n", times.front());
    report("list.search100k", median(times), "s", "< 0.02");
}

void benchRemove50k() {
    std::vector<double> times;
    // Removal changes the list, so each round fills a fresh list, and only OutSel_Click is timed.
    for (int round = 0; round < Rounds; ++round) {
        BenchList list;
        fillSyntheticRows(list.model, Rows);
        // Selects rows 1, 3, … 99,999: 50,000 rows.
        for (int i = 1; i <= Rows; i += 2) {
            list.model.setSelected(i, true);
        }
        times.push_back(secondsOf([&] { list.commands.edit.OutSel_Click(); }));
        if (!onlyEvenRowsLeft(list.model)) {
            std::fprintf(stderr, "list.remove50k: the rows left are not those of the walk from the end\n");
            std::exit(EXIT_FAILURE);
        }
    }
    report("list.remove50k", median(times), "s", "< 0.1");
}

} // namespace merovin::bench
