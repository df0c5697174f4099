// The 22 exports whose arguments the tracer does not know. Each is a stub that logs the call
// by name and then jumps to the real export: the caller's stack, argument registers and return
// address reach the real library exactly as they left the caller.
#include <windows.h>

#include "Tracer.h"
#include "TraceEntry.h"
#include "TracerErrors.h"

extern "C" {
CRealLibrary::RawFunction g_forwardTargets[kDeviceExportCount] = {};

// Called from the stubs, with every argument register saved around it.
__attribute__((used, force_align_arg_pointer)) void __cdecl TraceUntracedCall(unsigned index) {
    const DWORD callerError = ::GetLastError();
    TraceEntry entry;
    ::GetLocalTime(&entry.time);
    entry.thread = ::GetCurrentThreadId();
    entry.function = std::string(DeviceExports()[index].name);
    entry.traced = false;
    CTracer& tracer = CTracer::Instance();
    entry.failure = tracer.Library().Unavailable(entry.function);
    entry.forwarded = entry.failure.empty();
    if (!entry.forwarded) entry.result = tracer.Library().UnavailableResult();
    tracer.Log().Write(entry);
    ::SetLastError(callerError);
}
}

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

// Indices are the binding order of the exports.
FORWARDING_STUB(Port_SetBaudRate, 1)
FORWARDING_STUB(Port_LoggingStop, 4)
FORWARDING_STUB(GetDeviceError, 6)
FORWARDING_STUB(Send_ACK, 7)
FORWARDING_STUB(Send_NACK, 8)
FORWARDING_STUB(GetStatus_Printer, 10)
FORWARDING_STUB(LBSETCK, 11)
FORWARDING_STUB(LBDSP, 12)
FORWARDING_STUB(LBFEED, 15)
FORWARDING_STUB(LBTRFORMPLAT, 27)
FORWARDING_STUB(LBTRSCARD, 30)
FORWARDING_STUB(LBSTOCARD, 31)
FORWARDING_STUB(LBINCCSH, 32)
FORWARDING_STUB(LBDECCSH, 33)
FORWARDING_STUB(LBCSHSTS, 34)
FORWARDING_STUB(LBLOGIN, 36)
FORWARDING_STUB(LBLOGOUT, 37)
FORWARDING_STUB(LBDBREPRS, 41)
FORWARDING_STUB(LBERNRQ, 45)
FORWARDING_STUB(LBIDRQ, 46)
FORWARDING_STUB(LBSNDMD, 47)
FORWARDING_STUB(LBCASREP, 48)
