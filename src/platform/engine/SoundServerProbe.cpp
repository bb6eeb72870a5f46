#include "platform/engine/SoundServerProbe.h"

#include <jack/jack.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace merovin {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Where libpulse would connect first: an explicit server, else the user's runtime folder.
std::string pulseSocketPath() {
    const std::string runtime = environment("PULSE_RUNTIME_PATH");
    if (!runtime.empty()) {
        return runtime + "/native";
    }
    const std::string xdg = environment("XDG_RUNTIME_DIR");
    return xdg.empty() ? std::string() : xdg + "/pulse/native";
}

bool unixSocketAnswers(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool answered = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answered;
}

// A server named in PULSE_SERVER is taken at its word: libpulse spawns nothing for it.
bool pulseAnswers() {
    const std::string server = environment("PULSE_SERVER");
    if (server.rfind("unix:", 0) == 0) {
        return unixSocketAnswers(server.substr(5));
    }
    return !server.empty() || unixSocketAnswers(pulseSocketPath());
}

// libjack's own complaints would go to the terminal; the program reports what is missing itself.
void quiet(const char*) {}

bool jackAnswers() {
    jack_set_error_function(&quiet);
    jack_set_info_function(&quiet);
    jack_status_t status{};
    jack_client_t* client = jack_client_open("Merovin probe", JackNoStartServer, &status);
    if (!client) {
        return false;
    }
    jack_client_close(client);
    return true;
}

} // namespace

AnsweringServers probeSoundServers() {
    setenv("JACK_NO_START_SERVER", "1", 1);
    return {pulseAnswers(), jackAnswers()};
}

} // namespace merovin
