// Shorthands for the field blocks' Describe: the name registered is the member's own, so the two
// cannot drift apart. Include only in the *_fields.cpp registration files.
#pragma once

#define FIELD(name) .Field(#name, &BusSetting::name)
#define STATIC(name) .Static(#name, &BusSetting::name)
#define OP(name) .Op(#name, &BusSetting::name)
#define SEQ(name) .Seq(#name, &BusSetting::name)
