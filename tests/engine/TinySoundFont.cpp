/*
 * Builds a minimal SoundFont 2 file in memory: a RIFF "sfbk" form holding INFO, sdta with one
 * looped square-wave sample, and pdta. The pdta links one preset, through one zone, to one
 * instrument, whose zone plays that sample. Each record list ends with the terminal record the
 * format requires, and each index points into the list that follows it. The helpers write
 * little-endian integers and fixed-size records into a growing string.
 */
#include "TinySoundFont.h"

#include <algorithm>
#include <cstdint>

namespace merovin::test {

namespace {

// Little-endian, low byte first: 0x1234 becomes 0x34, 0x12. Negative values come out as their
// two's-complement bytes.
void put16(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// The low 16 bits are written before the high 16 bits, which keeps the whole value little-endian.
void put32(std::string& out, std::uint32_t value) {
    put16(out, static_cast<int>(value & 0xFFFF));
    put16(out, static_cast<int>(value >> 16));
}

// A fixed-size name field, NUL-padded.
void putName(std::string& out, const std::string& name, std::size_t size) {
    // At most size-1 characters are kept, so the field always ends in at least one NUL: "EOP" in
    // 20 bytes is 3 characters and 17 NULs.
    const std::string kept = name.substr(0, size - 1);
    out += kept;
    out.append(size - kept.size(), '\0');
}

std::string chunk(const std::string& id, std::string body) {
    // Odd bodies get one pad byte, and the size written is the padded one: a 5-byte body becomes 6
    // bytes with size 6.
    if (body.size() % 2 != 0)
        body += '\0';
    std::string out = id;
    put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

std::string list(const std::string& type, const std::string& body) {
    // The list type becomes the first four bytes of the LIST chunk's body.
    return chunk("LIST", type + body);
}

constexpr int SampleFrames = 200;

// A square wave, then the 46 silent frames the format asks for after each sample.
std::string sampleData() {
    std::string out;
    for (int i = 0; i < SampleFrames; ++i)
        put16(out, (i / 10) % 2 == 0 ? 12000 : -12000);
    for (int i = 0; i < 46; ++i)
        put16(out, 0);
    return out;
}

// Two 16-bit fields: a generator or bag record.
std::string pair(int first, int second) {
    std::string out;
    put16(out, first);
    put16(out, second);
    return out;
}

// A 38-byte phdr record. bag is the index of the preset's first pbag entry.
std::string presetHeader(const std::string& name, int program, int bank, int bag) {
    std::string out;
    putName(out, name, 20);
    put16(out, program);
    put16(out, bank);
    put16(out, bag);
    out.append(12, '\0'); // library, genre, morphology
    return out;
}

// A 22-byte inst record. bag is the index of the instrument's first ibag entry.
std::string instrumentHeader(const std::string& name, int bag) {
    std::string out;
    putName(out, name, 20);
    put16(out, bag);
    return out;
}

std::string sampleHeader(const std::string& name, std::uint32_t end, std::uint32_t loopStart, std::uint32_t loopEnd,
                         int type) {
    std::string out;
    putName(out, name, 20);
    put32(out, 0);
    put32(out, end);
    put32(out, loopStart);
    put32(out, loopEnd);
    // The terminal record (end 0) gets rate 0 and key 0. The real sample is 44100 Hz at key 60.
    put32(out, end == 0 ? 0 : 44100);
    out += static_cast<char>(end == 0 ? 0 : 60); // original key
    out += '\0';                                 // pitch correction
    put16(out, 0);                               // sample link
    put16(out, type);
    return out;
}

// Generator operator numbers from the SoundFont 2 format, used in the pgen and igen lists.
constexpr int GenInstrument = 41;
constexpr int GenSampleId = 53;
constexpr int GenSampleModes = 54;

} // namespace

std::string tinySoundFont(const std::string& name, int bank, int program) {
    std::string version;
    // Format version 2.1, written as major then minor.
    put16(version, 2);
    put16(version, 1);
    const std::string info =
        list("INFO", chunk("ifil", version) + chunk("isng", std::string("EMU8000", 8)) + chunk("INAM", name + '\0'));
    const std::string sdta = list("sdta", chunk("smpl", sampleData()));
    // pbag's terminal entry points at generator 1, so the preset zone has only the instrument
    // generator. ibag's terminal entry points at generator 2, so the instrument zone has
    // sampleModes 1 (looping) and sampleID 0. pmod and imod each hold just one all-zero 10-byte
    // terminal record. The sample loops over frames 20 to 180 and has type 1.
    const std::string pdta = list(
        "pdta", chunk("phdr", presetHeader(name, program, bank, 0) + presetHeader("EOP", 0, 0, 1)) +
                    chunk("pbag", pair(0, 0) + pair(1, 0)) + chunk("pmod", std::string(10, '\0')) +
                    chunk("pgen", pair(GenInstrument, 0) + pair(0, 0)) +
                    chunk("inst", instrumentHeader("Square", 0) + instrumentHeader("EOI", 1)) +
                    chunk("ibag", pair(0, 0) + pair(2, 0)) + chunk("imod", std::string(10, '\0')) +
                    chunk("igen", pair(GenSampleModes, 1) + pair(GenSampleId, 0) + pair(0, 0)) +
                    chunk("shdr", sampleHeader("Square", SampleFrames, 20, 180, 1) + sampleHeader("EOS", 0, 0, 0, 0)));
    // The "sfbk" form type comes first in the RIFF body, ahead of the three lists.
    return chunk("RIFF", "sfbk" + info + sdta + pdta);
}

} // namespace merovin::test
