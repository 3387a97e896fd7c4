#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Usage: thread_local_holder keep|drop
// Loads the module, has its thread-local block made 16 bytes past a page boundary, and stores a fresh heap block
// there ("keep") or nowhere ("drop"). Exits with 3 when the block could not be placed so.
namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kWanted = 16;
constexpr std::size_t kSlotBytes = 4 * sizeof(void*);
// The allocator's chunk for kSlotBytes, header included.
constexpr std::uintptr_t kChunk = 48;

std::array<void*, kPage / kWanted> g_taken;

__attribute__((noinline)) void* FreshBlock() {
    return std::malloc(1000);
}

} // namespace

int main(int argc, char** argv) {
    const bool keep = argc > 1 && std::strcmp(argv[1], "keep") == 0;
    void* module = dlopen(SLOT_MODULE, RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    const auto slot = reinterpret_cast<void** (*)()>(dlsym(module, "ThreadLocalSlot"));

    // Chunks of one size are handed out one after the other: take them until the next starts where it should.
    std::size_t taken = 0;
    do
        g_taken[taken] = std::malloc(kSlotBytes);
    while (((reinterpret_cast<std::uintptr_t>(g_taken[taken++]) + kChunk) % kPage) != kWanted &&
           taken < g_taken.size());
    void** block = slot();
    for (std::size_t index = 0; index < taken; ++index)
        std::free(g_taken[index]);
    if (reinterpret_cast<std::uintptr_t>(block) % kPage != kWanted) {
        std::fprintf(stderr, "The thread-local block is at %p.\n", static_cast<void*>(block));
        return 3;
    }
    block[0] = keep ? FreshBlock() : nullptr;
    if (!keep)
        FreshBlock();
    return 0;
}
