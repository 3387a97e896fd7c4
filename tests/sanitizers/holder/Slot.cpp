// Small enough for the allocator's 32-byte chunks, which the holder lines up.
thread_local void* g_slot[4];

extern "C" void** ThreadLocalSlot() {
    return g_slot;
}
