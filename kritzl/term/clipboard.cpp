// OSC 52 for the terminal's clipboard, and a clipboard tool started twice
// removed, so that it is nobody's child to wait for.
#include "clipboard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

namespace kritzl {

namespace {

constexpr char base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? base64Digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

struct Tool {
    const char* display;  // the variable that tells that its desktop is there
    const char* name;
    std::vector<const char*> args;
};

const Tool tools[] = {
    {"WAYLAND_DISPLAY", "wl-copy", {}},
    {"DISPLAY", "xclip", {"-selection", "clipboard"}},
    {"DISPLAY", "xsel", {"--clipboard", "--input"}},
};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The program's path in the first PATH directory that has it executable.
std::optional<std::string> onPath(const char* name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string_view rest = path;
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty()) {
            std::string candidate = std::string(dir) + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (colon == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

// In the child: the parent's handlers and blocked signals are not the tool's.
void defaultSignals() {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) sigaction(sig, &standard, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The grandchild: its stdin the socket, stdout and stderr /dev/null, no
// terminal of its own, then the tool.
[[noreturn]] void runTool(int input, const std::string& path, char* const argv[]) {
    defaultSignals();
    setsid();
    const int null = open("/dev/null", O_RDWR);
    if (input < 0 || null < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0 ||
        dup2(null, STDERR_FILENO) < 0)
        _exit(127);
    close_range(3, ~0u, 0);
    execv(path.c_str(), argv);
    _exit(127);
}

// The child forks the tool and ends at once; the caller waits only for
// that, and init takes the tool over.
void startDetached(int input, const std::string& path, char* const argv[]) {
    sigset_t all, old;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &old);
    const pid_t child = fork();
    if (child == 0) {
        if (fork() == 0) runTool(input, path, argv);
        _exit(0);
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (child < 0) return;
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// As much of the text as the socket takes now, without SIGPIPE; a tool
// that reads slowly or not at all gets what fits.
void offer(int socket, std::string_view text) {
    while (!text.empty()) {
        const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace

std::string clipboardControl(std::string_view text) {
    return "\033]52;c;" + base64(text) + "\a";
}

void handToClipboardTool(std::string_view text) {
    for (const Tool& tool : tools) {
        if (!isSet(tool.display)) continue;
        const std::optional<std::string> path = onPath(tool.name);
        if (!path) continue;
        std::vector<char*> argv{const_cast<char*>(tool.name)};
        for (const char* arg : tool.args) argv.push_back(const_cast<char*>(arg));
        argv.push_back(nullptr);
        int sockets[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return;
        startDetached(sockets[1], *path, argv.data());
        close(sockets[1]);
        offer(sockets[0], text);
        close(sockets[0]);
        return;
    }
}

}  // namespace kritzl
