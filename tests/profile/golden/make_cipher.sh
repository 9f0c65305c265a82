#!/bin/sh
# Enciphers the golden plain texts with the openssl command line (AES-256-ECB, PKCS#7, the
# default password "mpqtzrw" padded with '0' to 32 bytes), independently of the game's code.
# Usage: make_cipher.sh new_player_plain.tsv  -> key<TAB>Base64 lines
#        make_cipher.sh -text 'plain text'    -> one Base64 line
KEY=$(printf 'mpqtzrw0000000000000000000000000' | xxd -p | tr -d '\n')
if [ "$1" = "-text" ]; then
    printf '%s' "$2" | openssl enc -aes-256-ecb -K "$KEY" -nosalt | base64 -w0
    echo
    exit 0
fi
while IFS="$(printf '\t')" read -r k v; do
    printf '%s\t' "$k"
    printf '%s' "$v" | openssl enc -aes-256-ecb -K "$KEY" -nosalt | base64 -w0
    echo
done < "$1"
