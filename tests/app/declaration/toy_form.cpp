// The toy form of the engine's tests, built here as well, so that the window is driven over the same small form.
#include "declaration/toy_form.cpp"
#include "declaration/toy_ministry.cpp"
