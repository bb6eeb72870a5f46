/*
 * Renders one song into an audio file from the command line. The extension of the output path
 * picks the format, and exportSong renders and writes through the real file system and a
 * FluidSynth renderer. Each outcome becomes an exit status, and a failure is also printed on
 * stderr.
 */
#include "platform/render/RenderToFile.h"

#include "export/SongExport.h"
#include "fileops/FileSystem.h"
#include "i18n/Translate.h"
#include "platform/render/FluidSongRenderer.h"

#include <cstdio>

namespace merovin {

namespace {

// Prints the reason after the output path and returns exit status 1, so each failure branch can
// return its result directly.
int fail(const std::string& out, const std::string& reason) {
    std::fprintf(stderr, "merovin-play: %s: %s\n", out.c_str(), reason.c_str());
    return 1;
}

} // namespace

int renderToFile(const std::string& out, const std::string& song) {
    const auto format = audioFormatOfPath(out);
    if (!format) {
        return fail(out, i18n::translated(i18n::text("export", "不支持的音频格式，请用 .wav、.flac 或 .ogg 作扩展名")));
    }
    PosixFileSystem fs;
    FluidSongRenderer renderer;
    // The progress callback always returns true, so the export is never asked to stop part way.
    const ExportResult result = exportSong(fs, renderer, song, out, *format, [](double) { return true; });
    switch (result.outcome) {
    case ExportOutcome::Written:
        return 0;
    case ExportOutcome::Taken:
        return fail(out, i18n::translated(i18n::text("export", "文件已存在，不会覆盖")));
    case ExportOutcome::Failed:
    case ExportOutcome::Stopped:
        break;
    }
    // Failed and Stopped both end here, with the song named before the export's own reason.
    return fail(out, i18n::format(i18n::text("export", "%1：%2"), song, result.reason));
}

} // namespace merovin
