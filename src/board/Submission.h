// A POST /v1/runs body read and cleaned: the fields the board knows (others are ignored), the
// player's name cut and stripped of control characters, and the digest that makes a run sent
// twice the same submission.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Submission {
    std::string record;
    int64_t score = 0;
    std::string mode;
    std::string name;

    static constexpr size_t kNameLength = 24;  // characters, not bytes

    // Null with the reason when the body is no JSON object with these fields.
    static std::optional<Submission> parse(const std::string& body, std::string& reason);
    static std::string cleanName(const std::string& name);
    // The run's identity: record, score and mode (the name does not make another run).
    std::string digest() const;
    // The run's start: its record's header lines. Records varied below them are the same run.
    std::string startDigest() const;
};
