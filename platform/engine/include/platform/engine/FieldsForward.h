#pragma once

// The names a header needs to declare that its type describes its own serialized fields (a static
// DescribeFields taking a ComponentTypeBuilder) or that a record has a field codec, without
// including ComponentFields.h; the source file that defines them includes it.

namespace platform::engine {

template <typename T>
class ComponentTypeBuilder;

template <typename T>
struct FieldCodec;

template <typename T>
class RecordFields;

}  // namespace platform::engine
