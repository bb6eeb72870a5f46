#pragma once

#include <optional>
#include <string>

namespace merovin {

// Where the start-up gate learns which DirectMusic level is available. nullopt when the
// source cannot be read at all; the text may carry bytes after a NUL, which are ignored.
class VersionSource {
public:
    virtual ~VersionSource() = default;
    virtual std::optional<std::string> readVersion() const = 0;
};

// On this system the level is the one our own music engine implements.
class EngineVersionSource : public VersionSource {
public:
    std::optional<std::string> readVersion() const override { return std::string("4.07.00.0700"); }
};

} // namespace merovin
