// Closes the stretch of third-party code that platform/core/ForeignCodeBegin.h opened.
#pragma GCC diagnostic pop
