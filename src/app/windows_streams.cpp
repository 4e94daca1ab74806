// Tevrin.exe only: standard output and error in binary mode, as on every other
// system, so that --dump prints the same bytes there as elsewhere.
#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace {

[[maybe_unused]] const bool kBinaryStreams = [] {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
}();

} // namespace
