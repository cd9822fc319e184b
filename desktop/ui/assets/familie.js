// The entry of the family portal.
import { showPage } from './public_page.js';

showPage(document.getElementById('root'), 'familie', 'Familien-Link');
