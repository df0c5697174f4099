#pragma once
// The export stubs: naked functions that only jump on, so that an export needs no signature of
// its own. A forwarding stub logs the call (TraceUntracedCall) with every register saved and
// jumps to g_forwardTargets[index]; a traced stub jumps to g_tracedTargets[index].

#define TRACER_TEXT(x) #x
#define TRACER_EXPAND(x) TRACER_TEXT(x)
#define TRACER_SYMBOL(name) TRACER_EXPAND(__USER_LABEL_PREFIX__) #name

#ifdef _WIN64
// Saves the four argument registers, rax, r10, r11 and xmm0-xmm5 (vector arguments), keeping
// the stack 16-byte aligned with the 32-byte home area for the call.
#define FORWARDING_STUB_BODY(index)                                                     \
    "push %rcx\n push %rdx\n push %r8\n push %r9\n push %rax\n push %r10\n push %r11\n" \
    "sub $0x80, %rsp\n"                                                                 \
    "movdqu %xmm0, 0x20(%rsp)\n movdqu %xmm1, 0x30(%rsp)\n movdqu %xmm2, 0x40(%rsp)\n"  \
    "movdqu %xmm3, 0x50(%rsp)\n movdqu %xmm4, 0x60(%rsp)\n movdqu %xmm5, 0x70(%rsp)\n"  \
    "mov $" #index ", %ecx\n"                                                           \
    "call " TRACER_SYMBOL(TraceUntracedCall) "\n"                                       \
    "movdqu 0x20(%rsp), %xmm0\n movdqu 0x30(%rsp), %xmm1\n movdqu 0x40(%rsp), %xmm2\n"  \
    "movdqu 0x50(%rsp), %xmm3\n movdqu 0x60(%rsp), %xmm4\n movdqu 0x70(%rsp), %xmm5\n"  \
    "add $0x80, %rsp\n"                                                                 \
    "pop %r11\n pop %r10\n pop %rax\n pop %r9\n pop %r8\n pop %rdx\n pop %rcx\n"        \
    "jmp *" TRACER_SYMBOL(g_forwardTargets) "+8*" #index "(%rip)\n"
#else
// Saves every general register and the flags; the arguments stay on the stack untouched.
#define FORWARDING_STUB_BODY(index)                     \
    "pushal\n pushfl\n"                                 \
    "pushl $" #index "\n"                               \
    "call " TRACER_SYMBOL(TraceUntracedCall) "\n"       \
    "addl $4, %esp\n"                                   \
    "popfl\n popal\n"                                   \
    "jmp *" TRACER_SYMBOL(g_forwardTargets) "+4*" #index "\n"
#endif

#define FORWARDING_STUB(name, index) \
    extern "C" __declspec(dllexport) __attribute__((naked)) void name() { __asm__(FORWARDING_STUB_BODY(index)); }

// A traced export jumps to its CTracedExport; nothing is pushed, so the stub leaves no frame
// behind and the traced function sees the call exactly as the caller made it.
#ifdef _WIN64
#define TRACED_STUB_BODY(index) "jmp *" TRACER_SYMBOL(g_tracedTargets) "+8*" #index "(%rip)\n"
#else
#define TRACED_STUB_BODY(index) "jmp *" TRACER_SYMBOL(g_tracedTargets) "+4*" #index "\n"
#endif

#define TRACED_STUB(name, index) \
    extern "C" __declspec(dllexport) __attribute__((naked)) void name() { __asm__(TRACED_STUB_BODY(index)); }
