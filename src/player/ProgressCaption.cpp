/*
 * The dragged time, when present, replaces the elapsed one; an end label still at zero, meaning no
 * length yet, leaves out the " / length" part.
 */
#include "player/ProgressCaption.h"

#include "player/TimeLabel.h"

namespace merovin {

std::string progressCaption(const PlayerView& view) {
    const std::string elapsed = withoutMilliseconds(view.timeDragged.empty() ? view.timePass : view.timeDragged);
    if (view.timeEnd == ZeroTimeLabel) {
        return elapsed;
    }
    return elapsed + " / " + withoutMilliseconds(view.timeEnd);
}

} // namespace merovin
