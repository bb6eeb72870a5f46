/*
 * Checks how inspectFile turns a path's mode and type into attribute flags. Read-only needs every
 * write bit clear: owner-only or group-only write keeps it off. A leading dot sets hidden, a FIFO
 * or a dangling link sets system, and a link sets alias while also reporting its target's folder
 * and read-only state. Volume label and archive are never set.
 */
#include "platform/fs/FileAttributes.h"

#include "fs/TempTree.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

struct Expected {
    bool alias, folder, readOnly, hidden, system;
};

// Compares all five expected flags and also requires the two flags no file here ever gets to stay
// false.
void expectAttributes(const std::string& path, Expected e) {
    const auto a = inspectFile(path).attributes;
    EXPECT_EQ(a.alias, e.alias) << path;
    EXPECT_EQ(a.folder, e.folder) << path;
    EXPECT_EQ(a.readOnly, e.readOnly) << path;
    EXPECT_EQ(a.hidden, e.hidden) << path;
    EXPECT_EQ(a.system, e.system) << path;
    EXPECT_FALSE(a.volumeLabel);
    EXPECT_FALSE(a.archive);
}

TEST(FileAttributes, MapsTheModeToTheAttributeNames) {
    testing::TempTree tree;
    const auto plain = tree.write("plain.mid", "x");
    const auto readOnly = tree.write("ro.mid", "x");
    ::chmod(readOnly.c_str(), 0444);
    const auto ownerWritable = tree.write("owner.mid", "x");
    ::chmod(ownerWritable.c_str(), 0600);
    const auto groupWritable = tree.write("group.mid", "x");
    ::chmod(groupWritable.c_str(), 0464);

    expectAttributes(plain, {false, false, false, false, false});
    expectAttributes(readOnly, {false, false, true, false, false});
    expectAttributes(ownerWritable, {false, false, false, false, false});
    expectAttributes(groupWritable, {false, false, false, false, false});
    expectAttributes(tree.write(".hidden.mid", "x"), {false, false, false, true, false});
    expectAttributes(tree.folder("dir"), {false, true, false, false, false});
    expectAttributes(tree.fifo("pipe.mid"), {false, false, false, false, true});
    // A link reports alias together with its target's read-only flag, here the 0444 file.
    expectAttributes(tree.link("ro.mid", "link.mid"), {true, false, true, false, false});
    expectAttributes(tree.link("dir", "dirlink"), {true, true, false, false, false});
    // A link to nothing is both alias and system, but neither folder nor read-only.
    expectAttributes(tree.link("nowhere", "dangling.mid"), {true, false, false, false, true});
    // A missing path gives all flags false rather than an error.
    expectAttributes(tree.path("missing.mid"), {false, false, false, false, false});
}

} // namespace
} // namespace merovin
