// The translation unit for which the precompiled header is built. Every other target reuses it.
