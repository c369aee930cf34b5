#!/usr/bin/env bash
# The further Debian packages of the checking builds, sourced after scripts/setup.sh by
# scripts/sanitize.sh and scripts/fuzz.sh only: clang with libFuzzer and the sanitizer
# runtimes, and llvm's symbolizer, which turns the sanitizers' reports into file:line.
BRELIO_PACKAGES+=(clang libclang-rt-14-dev llvm)
