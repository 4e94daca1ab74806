# Writes OUTPUT, a C++ file holding the bytes of INPUT as the array SYMBOL and
# its length as SYMBOL_size. Run as `cmake -DINPUT=... -DOUTPUT=... -DSYMBOL=... -P`.

file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
    set(bytes "0")
else()
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
endif()
file(SIZE "${INPUT}" size)
file(WRITE "${OUTPUT}.part"
"// Generated from ${INPUT}. Do not edit.
#include <cstddef>

namespace tevrin::embedded {
extern const unsigned char ${SYMBOL}[];
extern const std::size_t ${SYMBOL}_size;
alignas(16) const unsigned char ${SYMBOL}[] = {${bytes}};
const std::size_t ${SYMBOL}_size = ${size};
} // namespace tevrin::embedded
")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
