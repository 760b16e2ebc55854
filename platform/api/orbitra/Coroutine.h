#pragma once

// The one place that knows where the coroutine support lives: the standard header on current
// toolchains, the experimental one on the web toolchain's older libc++.
#if __has_include(<coroutine>)
#include <coroutine>
namespace orbitra::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace orbitra::coro
#else
#include <experimental/coroutine>
namespace orbitra::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace orbitra::coro
#endif
