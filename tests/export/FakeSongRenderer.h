#pragma once

#include "export/SongRenderer.h"

#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace merovin::test {

// Renders every song in a few pieces, each written into the file as a line of text, as the
// script for its path says; any other path renders in DefaultPieces pieces.
class FakeSongRenderer : public SongRenderer {
public:
    struct Script {
        int pieces = DefaultPieces;
        std::string startError;  // refuses to start with this reason
        int failAtPiece = 0;     // 1-based piece that fails to write; 0 for none
        std::string finishError; // completing the file fails with this reason
    };
    static constexpr int DefaultPieces = 3;

    std::map<std::string, Script> scripts;
    std::vector<std::string> started; // song paths, in order
    std::vector<AudioFormat> formats;
    // Runs after every piece written: another program, or the user, acting meanwhile.
    std::function<void(const std::string& songPath, int piece)> afterPiece;

    Started start(const std::string& songPath, AudioFormat format, int fd) override {
        started.push_back(songPath);
        formats.push_back(format);
        const auto found = scripts.find(songPath);
        const Script script = found == scripts.end() ? Script() : found->second;
        if (!script.startError.empty()) {
            return {nullptr, script.startError};
        }
        return {std::make_unique<Render>(*this, script, songPath, fd), {}};
    }

    // The text a complete render of songPath leaves in its file.
    static std::string contentOf(const std::string& songPath, int pieces = DefaultPieces) {
        std::string text;
        for (int piece = 1; piece <= pieces; ++piece) {
            text += lineOf(songPath, piece);
        }
        return text;
    }

private:
    static std::string lineOf(const std::string& songPath, int piece) {
        return songPath + " " + std::to_string(piece) + "\n";
    }

    class Render : public SongRender {
    public:
        Render(FakeSongRenderer& owner, Script script, std::string song, int fd)
            : m_owner(owner), m_script(std::move(script)), m_song(std::move(song)), m_fd(fd) {}
        Step step() override {
            ++m_done;
            if (m_done == m_script.failAtPiece) {
                m_error = "磁盘已满";
                return Step::Failed;
            }
            const std::string line = lineOf(m_song, m_done);
            if (::write(m_fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                m_error = "写入失败";
                return Step::Failed;
            }
            if (m_owner.afterPiece) {
                m_owner.afterPiece(m_song, m_done);
            }
            return m_done >= m_script.pieces ? Step::Done : Step::More;
        }
        double fraction() const override { return static_cast<double>(m_done) / m_script.pieces; }
        std::string finish() override { return m_script.finishError; }
        const std::string& error() const override { return m_error; }

    private:
        FakeSongRenderer& m_owner;
        Script m_script;
        std::string m_song;
        int m_fd;
        int m_done = 0;
        std::string m_error;
    };
};

} // namespace merovin::test
