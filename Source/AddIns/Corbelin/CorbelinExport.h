#pragma once

// The add-in's exports: undecorated C names, the only symbols its library shows.
#define CORBELIN_EXPORT extern "C" __attribute__((visibility("default")))
