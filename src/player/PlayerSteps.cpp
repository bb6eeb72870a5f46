#include "player/Player.h"

#include <utility>

namespace merovin {

namespace {
constexpr const char* MessageTitle = "Merovin";
}

void Player::PlayAll_Click() {
    if (m_services.list.rowCount() < 1 || m_services.work.Busy) {
        return;
    }
    const std::int32_t selected = m_services.list.selectedRow();
    const std::int32_t first = selected >= 1 ? selected : 1;
    m_order.restart(first);
    m_playingAll =
        playStepping(first, [this] { return m_order.next(m_view.playRandomChecked, m_view.playRollChecked); });
}

void Player::PlayNext_Click() {
    stepTo([this] { return m_order.next(m_view.playRandomChecked, true); });
}

void Player::PlayPre_Click() {
    stepTo([this] { return m_order.previous(m_view.playRandomChecked); });
}

void Player::fileRenamed(const std::string& from, const std::string& to) {
    if (m_state.PlayerFile == from) {
        m_state.PlayerFile = to;
    }
    m_order.rename(from, to);
}

// Steps from the song that is loaded, else from where play all stands, else from the selected
// row; play all, when it runs, goes on from the row reached.
void Player::stepTo(const std::function<std::int32_t()>& step) {
    if (m_services.list.rowCount() < 1 || m_services.work.Busy) {
        return;
    }
    if (m_engine.MusicSegment) {
        m_order.follow(m_state.PlayerFile);
    } else if (!m_playingAll) {
        m_order.setCurrent(m_services.list.selectedRow());
    }
    if (!playStepping(step(), step)) {
        m_playingAll = false;
    }
}

void Player::advancePlayAll() {
    const auto step = [this] { return m_order.next(m_view.playRandomChecked, m_view.playRollChecked); };
    m_playingAll = playStepping(step(), step);
}

// Plays row or, when its song cannot start, the rows that step gives after it, until one starts
// or each row has had its turn. A file that is missing or cannot be loaded is passed over; the
// last load failure is shown only when nothing plays. An output that cannot play ends it at once.
bool Player::playStepping(std::int32_t row, const std::function<std::int32_t()>& step) {
    std::string failure;
    for (std::int32_t turns = m_services.list.rowCount(); row != 0 && turns > 0; --turns) {
        const StartOutcome outcome = startRow(row, failure);
        if (outcome != StartOutcome::Skipped) {
            return outcome == StartOutcome::Started;
        }
        row = step();
    }
    if (!failure.empty()) {
        m_services.dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, MessageTitle, failure);
    }
    return false;
}

Player::StartOutcome Player::startRow(std::int32_t row, std::string& failure) {
    const std::string key = m_services.list.keyAt(row);
    stopPlayer();
    if (!m_services.fileExists(key)) {
        return StartOutcome::Skipped;
    }
    m_state.PlayerFile = key;
    m_holdFileFailure = true;
    m_heldFileFailure.clear();
    PlayMusicFile();
    m_holdFileFailure = false;
    if (m_engine.MusicSegment) {
        m_services.list.selectRow(row);
        return StartOutcome::Started;
    }
    if (m_heldFileFailure.empty()) {
        return StartOutcome::OutputFailed;
    }
    failure = std::move(m_heldFileFailure);
    return StartOutcome::Skipped;
}

} // namespace merovin
