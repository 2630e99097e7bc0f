// Whether this build runs in debug mode: any certificate, the test gateway, options of their own.
#pragma once

namespace tarvo {

#ifdef TARVO_DEBUG_MODE
inline constexpr bool debugMode = true;
#else
inline constexpr bool debugMode = false;
#endif

} // namespace tarvo
