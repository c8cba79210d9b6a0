#pragma once

// The type markers of the AMF3 kinds we read and write.
enum class Amf3Marker : unsigned char {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0A,
    ObjectVector = 0x10,
};
