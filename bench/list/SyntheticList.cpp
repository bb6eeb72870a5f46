#include "SyntheticList.h"

#include <array>
#include <random>
#include <string>

namespace merovin::bench {

namespace {

constexpr std::array<const char*, 12> Words = {"月亮", "Moon",  "春天", "river",  "故乡", "Blue",
                                               "小城", "Dance", "夜曲", "sonata", "梁祝", "XG"};

std::string phrase(std::mt19937& random, int words) {
    std::string text;
    for (int i = 0; i < words; ++i) {
        text += Words[random() % Words.size()];
        text += i + 1 < words ? " " : "";
    }
    return text;
}

} // namespace

void fillSyntheticRows(ListModel& model, int rows) {
    std::mt19937 random(20240611);
    for (int i = 1; i <= rows; ++i) {
        const std::string folder = "/home/user/midi/" + phrase(random, 1) + std::to_string(i % 97) + "/";
        const std::string name = phrase(random, 2) + "_" + std::to_string(i) + ".mid";
        const int index = model.addRow(folder + name);
        model.setText(index, name);
        model.setTooltip(index, folder + name);
        model.setCell(index, slotOf("path"), folder);
        model.setCell(index, slotOf("title"), phrase(random, 3));
        model.setCell(index, slotOf("notdefined"), random() % 4 == 0 ? "★" : "");
        model.setCell(index, slotOf("gs"), random() % 2 == 0 ? "★" : "");
        model.setCell(index, slotOf("musicsize"), std::to_string(1000 + random() % 200000));
        model.setCell(index, slotOf("filesize"), std::to_string(1000 + random() % 200000));
        model.setCell(index, slotOf("attr"), random() % 3 == 0 ? "只读" : "");
    }
}

} // namespace merovin::bench
